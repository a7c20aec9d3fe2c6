#include "midi/protocol/SysExExporter.h"
#include "midi/protocol/SysExGenerator.h"
#include "midi/protocol/SysExImport.h"
#include "midi/protocol/SysExStreamParser.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{

// The messages the parser cuts from the input fed in pieces of the size: each its kept
// bytes, whether it was complete and its length.
std::vector<std::vector<uint8_t>> cutInPieces(const uint8_t* data, size_t size, size_t pieceSize)
{
    midi::SysExStreamParser parser(midi::SysExGenerator::programDumpLength);
    std::vector<std::vector<uint8_t>> messages;
    const auto keep = [&messages](const midi::SysExStreamParser::Message& message)
    {
        std::vector<uint8_t> described(message.bytes, message.bytes + message.kept);
        described.push_back(message.complete ? 1 : 0);
        for (int shift = 0; shift < 32; shift += 8)
            described.push_back(static_cast<uint8_t>(message.length >> shift));
        messages.push_back(std::move(described));
    };
    for (size_t start = 0; start < size; start += pieceSize)
        parser.feed(data + start, std::min(pieceSize, size - start), keep);
    parser.finish(keep);
    if (parser.getHeldBytes() > midi::SysExGenerator::programDumpLength)
        std::abort();
    return messages;
}

} // namespace

// The input is read as a .syx file; the programs it gave, exported again, must
// read back as the same programs with nothing skipped. A file read in pieces (of a
// size the first byte chooses) is cut into the same messages as one read whole.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0 && cutInPieces(data, size, size) != cutInPieces(data, size, 1 + data[0] % 64))
        std::abort();

    const auto imported = midi::SysExImport::parse(data, size);
    auto library = std::make_unique<data::LibraryData>();
    imported.applyTo(*library, -1);

    std::vector<int> numbers;
    for (const auto& [number, program] : imported.programs)
        numbers.push_back(number);
    const auto bytes = midi::SysExExporter::exportPrograms(*library, numbers, 0);
    const auto again = midi::SysExImport::parse(bytes.data(), bytes.size());
    if (again.programs.size() != imported.programs.size() || again.strayBytes != 0)
        std::abort();
    for (const auto count : again.skipped)
        if (count != 0)
            std::abort();
    for (const auto& [number, program] : again.programs)
        if (std::memcmp(program.getBytes(), imported.programs.at(number).getBytes(),
                        data::ProgramData::size) != 0)
            std::abort();
    return 0;
}
