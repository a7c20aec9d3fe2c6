#include "midi/protocol/SysExExporter.h"
#include "midi/protocol/SysExImport.h"

#include <cstdlib>
#include <cstring>

// The input is read as a .syx file; the programs it gave, exported again, must
// read back as the same programs with nothing skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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
