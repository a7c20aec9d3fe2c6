#include "data/FactoryTuningTable.h"

#include <array>
#include <cmath>
#include <vector>

namespace data
{

namespace
{
constexpr int numNotes = 128;
constexpr int fractionsPerSemitone = 16384;

// A pitch as note number plus a 14-bit fraction of a semitone.
struct Pitch
{
    int note;
    int fraction;
};

void setEntry(ScaleTuningData& scale, int n, Pitch pitch)
{
    scale.setNote(n, pitch.note);
    scale.setCentH(n, pitch.fraction / 128);
    scale.setCentL(n, pitch.fraction % 128);
}

// A pitch given in fractions above note 0, split into note and fraction.
Pitch fromFractions(long long total)
{
    return {static_cast<int>(total / fractionsPerSemitone), static_cast<int>(total % fractionsPerSemitone)};
}

// The pitch reached from the centre note by a number of semitones (not necessarily whole).
Pitch fromSemitones(int centre, double semitones)
{
    return fromFractions(static_cast<long long>(centre) * fractionsPerSemitone +
                         std::llround(semitones * fractionsPerSemitone));
}

double centsOfRatio(double ratio)
{
    return 1200.0 * std::log2(ratio);
}

ScaleTuningData octavePattern(const std::array<Pitch, 12>& pattern)
{
    ScaleTuningData scale;
    for (int n = 0; n < numNotes; ++n)
    {
        const auto& p = pattern[static_cast<size_t>(n % 12)];
        setEntry(scale, n, {p.note + 12 * (n / 12), p.fraction});
    }
    return scale;
}

// Whole notes of a mode laid over entries first...last so that entry 60 plays note 60.
ScaleTuningData modeScale(const std::vector<int>& degrees, int first, int last)
{
    std::vector<int> modeNotes;
    for (int note = 0; note < numNotes; ++note)
        for (int degree : degrees)
            if (note % 12 == degree)
                modeNotes.push_back(note);
    int middle = 0;
    while (modeNotes[static_cast<size_t>(middle)] != 60)
        ++middle;

    ScaleTuningData scale;
    for (int n = first; n <= last; ++n)
        setEntry(scale, n, {modeNotes[static_cast<size_t>(middle + n - 60)], 0});
    return scale;
}

// Entries outside first...last muted to the highest pitch the synthesizer allows (all bytes 127).
void muteOutside(ScaleTuningData& scale, int first, int last)
{
    for (int n = 0; n < numNotes; ++n)
        if (n < first || n > last)
            setEntry(scale, n, {127, fractionsPerSemitone - 1});
}

// Equal steps of the given size in semitones over entries first...last, entry centre playing the centre note.
ScaleTuningData equalSteps(double step, int centre, int first, int last)
{
    ScaleTuningData scale;
    for (int n = first; n <= last; ++n)
        setEntry(scale, n, fromSemitones(centre, (n - centre) * step));
    return scale;
}

// Steps of a seven-note scale given in cents, repeated every octave around entry 60.
ScaleTuningData heptatonic(const std::array<double, 7>& cents, int first, int last)
{
    ScaleTuningData scale;
    for (int n = first; n <= last; ++n)
    {
        const int offset = n - 60;
        const int octave = offset >= 0 ? offset / 7 : -((6 - offset) / 7);
        const int degree = offset - octave * 7;
        setEntry(scale, n, fromSemitones(60 + 12 * octave, cents[static_cast<size_t>(degree)] / 100.0));
    }
    return scale;
}

std::vector<ScaleTuningData> buildTemplates()
{
    std::vector<ScaleTuningData> templates;

    // 0-7: one pattern per octave.
    templates.push_back(octavePattern({{{0, 0},
                                        {1, 0},
                                        {2, 0},
                                        {3, 0},
                                        {4, 0},
                                        {5, 0},
                                        {6, 0},
                                        {7, 0},
                                        {8, 0},
                                        {9, 0},
                                        {10, 0},
                                        {11, 0}}}));
    templates.push_back(octavePattern({{{0, 0},
                                        {0, 11469},
                                        {2, 655},
                                        {3, 2458},
                                        {3, 14090},
                                        {4, 16056},
                                        {5, 11141},
                                        {7, 328},
                                        {7, 11796},
                                        {8, 13763},
                                        {10, 2785},
                                        {10, 14418}}}));
    templates.push_back(octavePattern({{{0, 0},
                                        {1, 5407},
                                        {2, 655},
                                        {3, 2621},
                                        {3, 14090},
                                        {4, 16056},
                                        {6, 5079},
                                        {7, 328},
                                        {8, 2294},
                                        {8, 13763},
                                        {10, 2949},
                                        {10, 14418}}}));
    templates.push_back(octavePattern({{{0, 0},
                                        {1, 2242},
                                        {2, 641},
                                        {2, 15423},
                                        {4, 1281},
                                        {4, 16064},
                                        {6, 1922},
                                        {7, 320},
                                        {8, 2562},
                                        {9, 961},
                                        {9, 15743},
                                        {11, 1602}}}));
    templates.push_back(octavePattern({{{0, 0},
                                        {0, 14782},
                                        {1, 15103},
                                        {2, 15423},
                                        {3, 14782},
                                        {4, 16064},
                                        {5, 14462},
                                        {6, 15743},
                                        {7, 15103},
                                        {8, 14462},
                                        {9, 15743},
                                        {10, 15103}}}));
    templates.push_back(octavePattern({{{0, 0},
                                        {0, 14782},
                                        {1, 15263},
                                        {2, 15423},
                                        {3, 14142},
                                        {4, 16064},
                                        {5, 14782},
                                        {6, 15823},
                                        {7, 15103},
                                        {8, 14702},
                                        {9, 15743},
                                        {10, 14462}}}));
    templates.push_back(octavePattern({{{0, 0},
                                        {1, 0},
                                        {2, 10322},
                                        {3, 0},
                                        {4, 0},
                                        {4, 13763},
                                        {6, 0},
                                        {7, 6390},
                                        {8, 0},
                                        {9, 12288},
                                        {10, 0},
                                        {11, 0}}}));
    templates.push_back(octavePattern({{{0, 0},
                                        {1, 0},
                                        {1, 10977},
                                        {3, 0},
                                        {4, 1966},
                                        {5, 6062},
                                        {6, 0},
                                        {6, 13599},
                                        {8, 0},
                                        {9, 5734},
                                        {10, 0},
                                        {11, 0}}}));

    // 8-12: modes in whole notes.
    templates.push_back(modeScale({0, 2, 4, 5, 7, 9, 11}, 25, 99));
    templates.push_back(modeScale({0, 2, 3, 5, 7, 9, 10}, 25, 99));
    templates.push_back(modeScale({0, 2, 3, 5, 7, 8, 10}, 25, 99));
    templates.push_back(modeScale({0, 2, 4, 7, 9}, 35, 88));
    templates.push_back(modeScale({0, 3, 5, 7, 10}, 35, 88));

    // 13 "Reverse": the keyboard mirrored around entry 60 up to note 120.
    ScaleTuningData reverse;
    for (int n = 0; n <= 120; ++n)
        setEntry(reverse, n, {120 - n, 0});
    templates.push_back(reverse);

    // 14 "AFX001": quarter tones around entry 60 over entries 25-98, the rest muted.
    auto afx001 = equalSteps(0.5, 60, 25, 98);
    muteOutside(afx001, 25, 98);
    templates.push_back(afx001);

    // 15 "AFX002": 20-cent steps around entry 60 over entries 25-101, the rest equal temperament.
    templates.push_back(equalSteps(0.2, 60, 25, 101));

    // 16 "AFX003": just major scale, seven steps per octave around entry 60 over entries 25-99, the rest
    // muted.
    auto afx003 = heptatonic({0.0, centsOfRatio(9.0 / 8), centsOfRatio(5.0 / 4), centsOfRatio(4.0 / 3),
                              centsOfRatio(3.0 / 2), centsOfRatio(5.0 / 3), centsOfRatio(15.0 / 8)},
                             25, 99);
    muteOutside(afx003, 25, 99);
    templates.push_back(afx003);

    // 17 "AFX004": stretched tuning, 101 cents a key around entry 60 over entries 25-99.
    templates.push_back(equalSteps(1.01, 60, 25, 99));

    // 18 "AFX005": 19 equal steps per octave around entry 60 over entries 25-99.
    templates.push_back(equalSteps(12.0 / 19, 60, 25, 99));

    // 19 "AFX006": harmonics 1-92 of note 36 on entries 36-127.
    ScaleTuningData afx006;
    for (int n = 36; n < numNotes; ++n)
        setEntry(afx006, n, fromSemitones(36, centsOfRatio(n - 35) / 100.0));
    templates.push_back(afx006);

    // 20 "DC001": entries 25-108 play the whole notes 25-108 rearranged a minor ninth
    // (13 keys) apart: entry n plays 25 + ((n - 25) * 13 + 12) mod 84.
    ScaleTuningData dc001;
    for (int n = 25; n <= 108; ++n)
        setEntry(dc001, n, {25 + ((n - 25) * 13 + 12) % 84, 0});
    templates.push_back(dc001);

    // 21 "DC002": thirteen equal steps per pure twelfth (3:1) around entry 67 over entries 24-108.
    templates.push_back(equalSteps(centsOfRatio(3.0) / 1300.0, 67, 24, 108));

    // 22 "DC003": one cent per key around entry 67 over entries 24-108.
    ScaleTuningData dc003;
    for (int n = 24; n <= 108; ++n)
        setEntry(dc003, n,
                 fromFractions(67LL * fractionsPerSemitone +
                               std::llround((n - 67) * fractionsPerSemitone / 100.0)));
    templates.push_back(dc003);

    return templates;
}

const std::vector<ScaleTuningData>& templates()
{
    static const auto table = buildTemplates();
    return table;
}

bool isEntry(int t, int note)
{
    return t >= 0 && t < FactoryTuningTable::numTemplates && note >= 0 && note < numNotes;
}
} // namespace

const ScaleTuningData& FactoryTuningTable::getTemplate(int t)
{
    return templates()[static_cast<size_t>(t)];
}

int FactoryTuningTable::getNote(int t, int note)
{
    return isEntry(t, note) ? getTemplate(t).getNote(note) : -1;
}

int FactoryTuningTable::getCentH(int t, int note)
{
    return isEntry(t, note) ? getTemplate(t).getCentH(note) : -1;
}

int FactoryTuningTable::getCentL(int t, int note)
{
    return isEntry(t, note) ? getTemplate(t).getCentL(note) : -1;
}

} // namespace data
