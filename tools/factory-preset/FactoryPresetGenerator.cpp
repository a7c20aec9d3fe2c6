// Builds the factory preset file that the program installs into the preset
// folder at every start. Run it with the path of the file to write, normally
// "resources/selvarine Factory Preset.slvrpreset".

#include "data/PresetData.h"
#include "file/FileErrorCodes.h"
#include "file/PresetFileWriter.h"

#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

// makeProgram ORs these values, 0 to 7, into the low three bits of byte 64, so the order of the
// enumerators is the value written.
enum VoiceMode
{
    poly,
    duo,
    unison,
    mono,
    chord,
    delay,
    arp,
    sideChain
};

// Values 0 to 2, shifted into the top two bits of bytes 52 and 53.
enum Wave
{
    sqr,
    tri,
    saw
};

// Slider assign values with a name of their own.
enum Slider
{
    // makeProgram writes the number itself into byte 72, so each enumerator's value, not its
    // position, lands in the program.
    vco1Pitch = 17,
    vco1Shape = 18,
    vco2Pitch = 21,
    vco2Shape = 22,
    crossModDepth = 25,
    vco2PitchEgInt = 26,
    noiseLevel = 31,
    cutoff = 32,
    resonance = 33,
    filterEgInt = 34,
    ampEgAttack = 40,
    ampEgDecay = 41,
    ampEgRelease = 43,
    egDecay = 45,
    lfoRate = 48,
    lfoInt = 49,
    hpfCutoff = 56,
    delayTime = 57,
    feedback = 58,
    portamento = 59,
    voiceModeDepth = 71,
    pitchBend = 77,
    gateTime = 78
};

// Default tuning handed to ProgramData::setTuning; a family that lists no tunings gives this value
// to all ten of its programs.
constexpr int noTuning = 255;

// Ten programs of one kind of sound: their names, the voice mode they share,
// and the waves, slider assignments and tunings they cycle through.
struct Family
{
    // Indexed directly with i from 0 to 9, unlike the lists below, which wrap.
    std::array<const char*, 10> names;
    // This list and the next three are read through pick and wrap around. An empty list would make
    // its modulo divide by zero.
    std::vector<VoiceMode> voiceModes;
    std::vector<std::pair<Wave, Wave>> waves;
    std::vector<Slider> sliders;
    std::vector<int> tunings{noTuning};
};

const std::vector<Family>& families()
{
    // Built once on first call, so checkNames and the loop in main see the same list. The order of
    // the families fixes program numbers: the ith name of the kth family becomes program 10k + i.
    static const std::vector<Family> all{
        {{"Deep Sub", "Round Bass", "Acid Line", "Rubber Bass", "Growl Bass", "Sync Bass", "Wobble Low",
          "Pick Bass", "Fat Mono", "Dark Pulse"},
         {mono},
         {{saw, sqr}, {sqr, sqr}, {saw, saw}, {tri, sqr}},
         {cutoff, resonance, filterEgInt, portamento}},
        {{"Solo Saw", "Square Lead", "Whistle", "Screamer", "Soft Lead", "Glide Lead", "Hollow Lead",
          "Cross Lead", "Sync Lead", "Bright Solo"},
         {mono, unison},
         {{saw, saw}, {sqr, sqr}, {tri, tri}, {saw, sqr}},
         {pitchBend, lfoInt, portamento, crossModDepth, vco2Pitch}},
        {{"Warm Pad", "Glass Pad", "Slow Str Pad", "Dusk Pad", "Airy Pad", "Cloud Pad", "Velvet Pad",
          "Frost Pad", "Deep Space", "Ocean Pad"},
         {poly},
         {{saw, saw}, {tri, saw}, {tri, tri}, {sqr, tri}},
         {ampEgAttack, cutoff, ampEgRelease, lfoRate}},
        {{"Unison Saw", "Super Lead", "Wide Stack", "Thick Bass", "Hoover", "Mass Pad", "Big Room", "Swarm",
          "Gritty Unit", "Fat Stack"},
         {unison},
         {{saw, saw}, {saw, sqr}, {sqr, sqr}},
         {voiceModeDepth, cutoff, pitchBend}},
        {{"Duo Lead", "Twin Bass", "Duo Pluck", "Pair Brass", "Duo Flute", "Two Voices", "Duo Sync",
          "Duo Pad", "Echo Twins", "Dual Reed"},
         {duo},
         {{saw, tri}, {sqr, saw}, {tri, tri}, {saw, saw}},
         {voiceModeDepth, vco2Pitch, cutoff}},
        {{"Chord Stab", "House Chord", "Minor Stab", "Dub Chord", "Power Fifth", "Organ Chord", "Jazz Stab",
          "Chord Pluck", "Rave Stab", "Sus Chord"},
         {chord},
         {{saw, saw}, {sqr, sqr}, {saw, sqr}},
         {voiceModeDepth, cutoff, egDecay}},
        {{"Delay Pluck", "Echo Lead", "Ping Keys", "Dub Delay", "Space Echo", "Tape Echo", "Echo Bass",
          "Delay Bell", "Slap Lead", "Canyon"},
         {delay},
         {{tri, saw}, {saw, saw}, {sqr, tri}},
         {delayTime, feedback, voiceModeDepth}},
        {{"Arp Up", "Arp Sparkle", "Sequence 1", "Pulse Arp", "Arp Bass", "Bubble Arp", "Gate Arp",
          "Arp Glass", "Runner", "Cascade"},
         {arp},
         {{sqr, sqr}, {saw, tri}, {tri, tri}, {saw, saw}},
         {gateTime, voiceModeDepth, cutoff, lfoRate}},
        {{"Pump Pad", "Duck Chord", "Breath Pad", "Pumper", "Sidechain", "Duck Bass", "Throb", "Swell Pump",
          "Heartbeat", "Pulse Pad"},
         {sideChain},
         {{saw, saw}, {tri, saw}, {sqr, saw}},
         {voiceModeDepth, ampEgRelease, cutoff}},
        {{"E.Piano", "Clav", "Organ", "Soft Keys", "Toy Piano", "Harpsi", "Pluck Keys", "Bell Keys", "Mallet",
          "Celesta"},
         {poly},
         {{tri, tri}, {sqr, sqr}, {sqr, tri}, {tri, saw}},
         {ampEgDecay, cutoff, vco1Shape, hpfCutoff}},
        {{"Brass Sect", "Soft Horns", "Fanfare", "Synth Brass", "Brass Swell", "Trumpet", "Poly Brass",
          "Bright Horn", "Mute Brass", "Brass Stab"},
         {poly, unison},
         {{saw, saw}, {saw, sqr}},
         {filterEgInt, ampEgAttack, cutoff}},
        {{"Str Ensemble", "Cello Line", "Violin Lead", "Pizzicato", "Slow Bow", "Tremolo", "Chamber",
          "Octave Str", "Hi Strings", "Low Strings"},
         {poly},
         {{saw, saw}, {saw, tri}},
         {ampEgAttack, lfoInt, hpfCutoff, ampEgRelease}},
        {{"Pluck", "Harp", "Koto", "Marimba Syn", "Kalimba", "Zither", "Steel Pluck", "Nylon", "Pizz Pluck",
          "Short Pluck"},
         {poly, delay},
         {{tri, sqr}, {saw, tri}, {sqr, sqr}},
         {egDecay, cutoff, ampEgDecay}},
        {{"Bell Tower", "Chime", "Glass Bell", "Gamelan", "Music Box", "Cow Bell", "Tubular", "Crystal",
          "Temple Bell", "Vibes"},
         {poly},
         {{sqr, tri}, {tri, sqr}},
         {crossModDepth, vco2Pitch, ampEgRelease},
         {noTuning, noTuning, noTuning, 7, noTuning, noTuning, noTuning, noTuning, 6, noTuning}},
        {{"Kick", "Snare", "Hi Hat", "Tom", "Clap", "Zap", "Rim Shot", "Shaker", "Laser Tom", "Noise Burst"},
         {mono, poly},
         {{sqr, tri}, {tri, tri}, {sqr, sqr}},
         {noiseLevel, vco2PitchEgInt, egDecay, ampEgDecay}},
        {{"Wind", "Rain", "Sweep Up", "Sweep Down", "Siren", "Alarm", "Radio", "Computer", "UFO", "Thunder"},
         {mono, poly, delay},
         {{saw, sqr}, {sqr, tri}, {tri, saw}},
         {noiseLevel, lfoRate, cutoff, vco1Pitch}},
        {{"Just Major", "Just Minor", "Pythagoras", "Werckmeistr", "Kirnberger", "Slendro Bel", "Pelog Gong",
          "Ionian Keys", "Dorian Lead", "Reverse Kbd"},
         {poly, mono},
         {{tri, tri}, {saw, saw}, {sqr, tri}},
         {pitchBend, cutoff, ampEgRelease},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 13}},
        {{"Drone", "Dark Drone", "Shimmer", "Horizon", "Nebula", "Aurora", "Deep Sea", "Mist", "Starfield",
          "Glacier"},
         {unison, poly, sideChain},
         {{saw, tri}, {tri, tri}, {saw, saw}},
         {lfoInt, cutoff, hpfCutoff, delayTime}},
        {{"Retro Lead", "8bit Square", "Chip Arp", "Game Bass", "Coin", "Power Up", "Video Lead", "Console",
          "Pixel Pad", "Blip"},
         {mono, arp, poly},
         {{sqr, sqr}, {sqr, tri}},
         {vco1Shape, vco2Shape, gateTime, pitchBend}},
        {{"Acid Squelch", "Techno Stab", "Rave Hoover", "Detroit", "Minimal", "Acid Arp", "Warehouse",
          "Industrial", "Hard Bass", "Trance Gate"},
         {mono, chord, arp, sideChain},
         {{saw, saw}, {sqr, saw}, {saw, sqr}},
         {resonance, cutoff, gateTime, filterEgInt}},
    };
    return all;
}

// Cycles through a shorter list. With four waves, program 5 takes waves[1]. The list must not be
// empty.
template <typename T> const T& pick(const std::vector<T>& values, size_t i)
{
    return values[i % values.size()];
}

data::ProgramData makeProgram(const Family& family, size_t i)
{
    // Starting from the init program leaves every byte not set below at its init value.
    auto bytes = data::ProgramData::getInitProgram();
    const auto [wave1, wave2] = pick(family.waves, i);
    // The mask keeps the low six bits and the wave fills the top two. For example, saw (2) << 6 is
    // 0x80, so a byte of 0x15 becomes 0x95.
    bytes[52] = static_cast<std::uint8_t>((bytes[52] & 0x3f) | (wave1 << 6));
    bytes[53] = static_cast<std::uint8_t>((bytes[53] & 0x3f) | (wave2 << 6));
    // Only the low three bits change; the voice mode is not masked, which is why every VoiceMode
    // value stays at or below 7.
    bytes[64] = static_cast<std::uint8_t>((bytes[64] & 0xf8) | pick(family.voiceModes, i));
    // The whole byte is replaced by the slider assign value.
    bytes[72] = static_cast<std::uint8_t>(pick(family.sliders, i));

    data::ProgramData program;
    program.setBytes(bytes.data(), bytes.size());
    program.setProgramName(family.names[i]);
    // With the default one-element list every program gets noTuning, while a ten-element list
    // gives one tuning per program in order.
    program.setTuning(pick(family.tunings, i));
    return program;
}

// Names must fit the synthesizer's 12 characters and tell the programs apart.
bool checkNames(const std::vector<Family>& all)
{
    // One set across all families, so a name repeated in two families is caught as well as one
    // repeated within a family.
    std::set<std::string> seen;
    for (const auto& family : all)
        for (const auto* name : family.names)
            if (std::string(name).size() > data::ProgramData::nameLength || !seen.insert(name).second)
            {
                std::fprintf(stderr, "unusable program name: %s\n", name);
                return false;
            }
    // An overlong or repeated name prints a message. A total that differs from numPrograms fails
    // quietly with exit code 1.
    return seen.size() == data::PresetData::numPrograms;
}

} // namespace

int main(int argc, char* argv[])
{
    // Exit code 2 marks wrong usage; every other failure returns 1.
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s OUTPUT.slvrpreset\n", argv[0]);
        return 2;
    }
    if (!checkNames(families()))
        return 1;

    auto preset = std::make_unique<data::PresetData>();
    auto& information = preset->getPresetInformation();
    information.setDataID("Factory Preset");
    information.setName("Factory Preset");
    information.setVersion(1);
    information.setNumOfProg(100);
    information.setDate("20160517");
    information.setAuthor("selvarine Sound Librarian project");
    information.setCopyright("selvarine Sound Librarian project");

    // The counter runs across families, so the programs are numbered without gaps in family order.
    int number = 0;
    for (const auto& family : families())
        for (size_t i = 0; i < family.names.size(); ++i)
            preset->getProgram(number++) = makeProgram(family, i);

    // A relative path is taken from the current working directory, not from the tool's location.
    const auto output =
        juce::File::getCurrentWorkingDirectory().getChildFile(juce::String::fromUTF8(argv[1]));
    const auto result = file::PresetFileWriter(preset.get()).write(output);
    // Any result other than base::WriteErrorNoError is printed as its number and ends the run with
    // 1.
    if (result != base::WriteErrorNoError)
    {
        std::fprintf(stderr, "cannot write %s (write error %d)\n", output.getFullPathName().toRawUTF8(),
                     result);
        return 1;
    }
    return 0;
}
