/*
 * Loads the game module so that its package is registered, looks the package up by name and writes
 * its schema as UTF-8; errors go to stderr, apart from the schema.
 */
#include "SchemaCommand.h"

#include "CoreUObject.h"

int RunSchemaCommand(std::FILE* Out)
{
    ProcessNewlyLoadedUObjects();
    FModuleManager::Get().LoadModule(FName(TEXT("Trelk")));

    const UPackage* Package = Cast<UPackage>(
        StaticFindObjectFast(UPackage::StaticClass(), nullptr, FName(TEXT("/Script/Trelk")), false, false, RF_NoFlags));
    if (!Package)
    {
        std::fprintf(stderr, "trelk schema: the package /Script/Trelk does not exist: the game module is not linked\n");
        return 1;
    }
    const FString Schema = WritePackageSchema(Package);
    std::fputs(FTCHARToUTF8(*Schema).Get(), Out);
    // Buffered text may fail to reach the file only at the flush, so a failed flush also gives
    // exit status 1.
    return std::fflush(Out) == 0 ? 0 : 1;
}
