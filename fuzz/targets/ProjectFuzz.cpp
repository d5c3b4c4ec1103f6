// The project file of a content folder.
#include "FuzzEngine.h"
#include "FuzzTargets.h"
#include "ProjectDescriptor.h"


// Passes the input through a temporary file, since the loader takes a path; the path is made on
// the first call and reused afterwards.
void RunProjectFuzz(const uint8_t* Data, size_t Size)
{
    static const std::string File = FuzzEngine::MakeTempPath("Trelk.uproject.json");
    FuzzEngine::WriteFile(File, Data, Size);
    FProjectDescriptor Project;
    FString Error;
    if (!Project.LoadFromFile(FString::FromUtf8(File), Error))
    {
        FuzzEngine::ExpectError(Error, FString::FromUtf8(File));
    }
}
