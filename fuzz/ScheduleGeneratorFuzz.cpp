// The schedule reader takes any first non-blank line and keeps the numbers it
// can extract, as the stream reference does; a non-empty result saves the
// reference's bytes and survives a save and a load unchanged.

#include "ReaderFuzzer.h"
#include "ScheduleGenerator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using velmora::fuzz::ScratchFile;
    namespace reference = velmora::reference;
    velmora::ScheduleGenerator generator;
    const std::string& input = velmora::fuzz::InputFile().Write(data, size);
    const auto loaded = reference::Try([&] { return generator.Load(input); });
    velmora::fuzz::ExpectSameOutcome(
        loaded, reference::Try([&] { return reference::LoadSchedule(input); }));
    velmora::fuzz::ExpectCleanFailure(loaded, input);
    if (!loaded.result || loaded.result->empty())
        return 0;
    const ScratchFile& saved = velmora::fuzz::SavedFile();
    generator.Save(*loaded.result, saved.Path());
    if (saved.Read() != reference::SaveSchedule(*loaded.result))
        ScratchFile::Fail("Save wrote other bytes than the stream reference");
    if (generator.Load(saved.Path()) != *loaded.result)
        ScratchFile::Fail("the schedule loaded from its saved file differs from the one saved");
    return 0;
}
