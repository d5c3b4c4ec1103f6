// Test classes of the engine tests, registered through the deferred start-up lists as compiled-in game classes
// are: an actor with reflected values of every kind content sets, components, a reflected function content
// scripts call and a handler for the component events.
#pragma once

#include "Engine.h"

class ATestActor : public AActor
{
    DECLARE_CLASS(ATestActor, AActor, CLASS_Intrinsic, CASTCLASS_None, EngineTests, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit ATestActor(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATestActor)
    static void StaticRegisterNativesATestActor();

    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;

    // Reflected values.
    float Speed = 1.0f;
    int32 Count = 0;
    bool bFlag = false;
    uint8 Mode = 0; // an ECollisionEnabled::Type
    FName Tag;
    USoundCue* Sound = nullptr;
    TSubclassOf<AActor> SpawnClass;
    FVector Offset;
    TArray<ATargetPoint*> Points;
    TArray<float> Weights;

    // Components: the sphere is the root; the mesh hangs on it.
    USphereComponent* Sphere = nullptr;
    UStaticMeshComponent* Mesh = nullptr;

    // Reflected functions.
    void RecordValue(int32 Value, float Scale);
    virtual void OnOverlapBegin(AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex,
                                bool bFromSweep, const FHitResult& SweepResult);
    virtual void OnOverlapEnd(AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);
    virtual void OnHit(AActor* OtherActor, UPrimitiveComponent* OtherComp, FVector NormalImpulse,
                       const FHitResult& Hit);
    DECLARE_FUNCTION(execRecordValue);
    DECLARE_FUNCTION(execOnOverlapBegin);
    DECLARE_FUNCTION(execOnOverlapEnd);
    DECLARE_FUNCTION(execOnHit);

    // What happened to this actor (not reflected).
    int32 BeginPlayCalls = 0;
    int32 TickCalls = 0;
    TArray<int32> RecordedValues;
    TArray<AActor*> BeganOverlaps;
    TArray<AActor*> EndedOverlaps;
    TArray<AActor*> Hits;
    TArray<FHitResult> HitRecords;
    // OnHit destroys this actor (as a projectile's handler does).
    bool bDestroyOnHit = false;
};

// Records written like the game's handler records.
struct TestActor_eventRecordValue_Parms
{
    int32 Value;
    float Scale;
};
struct TestActor_eventOnOverlapBegin_Parms
{
    AActor* OtherActor;
    UPrimitiveComponent* OtherComp;
    int32 OtherBodyIndex;
    bool bFromSweep;
    FHitResult SweepResult;
};
struct TestActor_eventOnOverlapEnd_Parms
{
    AActor* OtherActor;
    UPrimitiveComponent* OtherComp;
    int32 OtherBodyIndex;
};
struct TestActor_eventOnHit_Parms
{
    AActor* OtherActor;
    UPrimitiveComponent* OtherComp;
    FVector NormalImpulse;
    FHitResult Hit;
};

// An object whose constructor looks up the paths the test gives (GFinderTest), as game constructors do.
struct FFinderTest
{
    const TCHAR* ObjectPath = nullptr;
    const TCHAR* TexturePath = nullptr;
    const TCHAR* PawnClassPath = nullptr;
    UObject* FoundObject = nullptr;
    UTexture2D* FoundTexture = nullptr;
    UClass* FoundPawnClass = nullptr;
};
extern FFinderTest GFinderTest;

class UTestFinderObject : public UObject
{
    DECLARE_CLASS(UTestFinderObject, UObject, CLASS_Intrinsic, CASTCLASS_None, EngineTests, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UTestFinderObject(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestFinderObject)
};

UClass* Z_Construct_UClass_ATestActor();
UFunction* Z_Construct_UFunction_ATestActor_OnOverlapBegin();
UFunction* Z_Construct_UFunction_ATestActor_OnOverlapEnd();
UFunction* Z_Construct_UFunction_ATestActor_OnHit();

// The order in which test actors ticked, by their Count, across all test actors; tests clear it.
TArray<int32>& GetTickLog();

// What static initialisation left in the deferred lists, captured by main before start-up.
struct FEngineTestStartup
{
    int32 ClassRecords = 0;
    int32 Structs = 0;
    int32 Constructions = 0;
};
extern FEngineTestStartup GEngineTestStartup;
