// The schedule reader takes any first non-blank line and keeps the numbers it
// can extract; a non-empty result must survive a save and a load unchanged.

#include "ReaderFuzzer.h"
#include "ScheduleGenerator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using velmora::fuzz::ScratchFile;
    velmora::ScheduleGenerator generator;
    const std::string& input = velmora::fuzz::InputFile().Write(data, size);
    velmora::Schedule loaded;
    if (!velmora::fuzz::ReadsOrFailsCleanly([&](const std::string& name) { loaded = generator.Load(name); }, input))
        return 0;
    if (loaded.empty())
        return 0;
    const std::string& saved = velmora::fuzz::SavedFile().Path();
    generator.Save(loaded, saved);
    if (generator.Load(saved) != loaded)
        ScratchFile::Fail("the schedule loaded from its saved file differs from the one saved");
    return 0;
}
