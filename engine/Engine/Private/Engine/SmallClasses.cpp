// Engine classes with little or no behaviour of their own: placed markers, assets and class objects.
#include "AI/Navigation/NavigationQueryFilter.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/Blueprint.h"
#include "Engine/EngineReflection.h"
#include "Engine/Font.h"
#include "Engine/ParticleSystem.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/SoundBase.h"
#include "Engine/SoundCue.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/TargetPoint.h"
#include "Engine/Texture2D.h"
#include "Kismet/GameplayStatics.h"

// Each class in this list also needs an ENGINE_CLASS_CONSTRUCTION entry below, which defines its
// construct function; add a new class in both places.
IMPLEMENT_ENGINE_CLASS(ATargetPoint)
IMPLEMENT_ENGINE_CLASS(AStaticMeshActor)
IMPLEMENT_ENGINE_CLASS(UBlueprint)
IMPLEMENT_ENGINE_CLASS(UFont)
IMPLEMENT_ENGINE_CLASS(USoundBase)
IMPLEMENT_ENGINE_CLASS(USoundCue)
IMPLEMENT_ENGINE_CLASS(USoundAttenuation)
IMPLEMENT_ENGINE_CLASS(UParticleSystem)
IMPLEMENT_ENGINE_CLASS(UStaticMesh)
IMPLEMENT_ENGINE_CLASS(USkeletalMesh)
IMPLEMENT_ENGINE_CLASS(UGameplayStatics)
IMPLEMENT_ENGINE_CLASS(UNavigationQueryFilter)

namespace
{
// Used for the asset properties below that can be edited and seen by blueprints. Component and
// class references spell out their own flags.
constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible;
// Shared by the classes here that derive from UObject without being actors; the two actor classes
// pass a different value. ConstructClass adds CLASS_Constructed itself, so it need not appear
// here.
constexpr uint32 ObjectClassFlags = 0x20100080u;

// The properties of a mesh asset: its sockets and its collision box.
template <typename TMesh>
void BuildMeshAsset(UClass* Class)
{
    // A template because the two mesh classes have no common mesh base: each instance takes the
    // offsets from its own TMesh. A type used here must have members named BoundsExtent,
    // BoundsOrigin and Sockets.
    ReflectionBuilder::StructProperty(Class, TEXT("BoundsExtent"), STRUCT_OFFSET(TMesh, BoundsExtent), Editable,
                                      &Z_Construct_UScriptStruct_FVector);
    ReflectionBuilder::StructProperty(Class, TEXT("BoundsOrigin"), STRUCT_OFFSET(TMesh, BoundsOrigin), Editable,
                                      &Z_Construct_UScriptStruct_FVector);
    // Passes the struct's construct function along, so the element type can be built when the
    // property needs it.
    EngineReflection::StructArrayProperty(Class, TEXT("Sockets"), STRUCT_OFFSET(TMesh, Sockets), Editable,
                                          &Z_Construct_UScriptStruct_FMeshSocket);
}

// Used for USoundBase alone. USoundCue passes no build function, because it gets Duration from its
// super class and would otherwise describe it twice.
void BuildSound(UClass* Class)
{
    ReflectionBuilder::FloatProperty(Class, TEXT("Duration"), STRUCT_OFFSET(USoundBase, Duration), Editable);
}
} // namespace

// Writes one construct function per class, each with its own static cache. TBuild becomes a plain
// function pointer, so a lambda passed here cannot capture anything. The preprocessor splits
// arguments at commas outside parentheses, and braces do not protect them, so a lambda body may
// hold commas just inside call parentheses.
#define ENGINE_CLASS_CONSTRUCTION(TClass, TSuperConstruct, TFlags, TBuild)                                             \
    UClass* Z_Construct_UClass_##TClass()                                                                              \
    {                                                                                                                  \
        static UClass* Cache = nullptr;                                                                                \
        return EngineReflection::ConstructClass(Cache, &TSuperConstruct, &Z_Construct_UPackage_Engine,                 \
                                                &TClass::StaticClass, TFlags, nullptr, TBuild);                        \
    }

// A null build function means that the class adds no properties of its own to those of its super
// class.
ENGINE_CLASS_CONSTRUCTION(ATargetPoint, Z_Construct_UClass_AActor, 0x20900080u, nullptr)
ENGINE_CLASS_CONSTRUCTION(AStaticMeshActor, Z_Construct_UClass_AActor, 0x20900080u,
                          [](UClass* Class)
                          {
                              // CPF_InstancedReference marks the component as belonging to this
                              // actor instance, and CPF_EditConst keeps the reference itself from
                              // being changed in the editor.
                              ReflectionBuilder::ObjectProperty(Class, TEXT("StaticMeshComponent"),
                                                                STRUCT_OFFSET(AStaticMeshActor, StaticMeshComponent),
                                                                CPF_Edit | CPF_BlueprintVisible | CPF_ExportObject |
                                                                    CPF_BlueprintReadOnly | CPF_EditConst |
                                                                    CPF_InstancedReference,
                                                                &Z_Construct_UClass_UStaticMeshComponent_NoRegister);
                          })
ENGINE_CLASS_CONSTRUCTION(UBlueprint, Z_Construct_UClass_UObject, ObjectClassFlags,
                          [](UClass* Class)
                          {
                              // Both references are typed as plain UObject, so reflection does not
                              // narrow what they point to. With CPF_None they are neither editable
                              // nor visible to blueprints.
                              ReflectionBuilder::ObjectProperty(Class, TEXT("GeneratedClass"),
                                                                STRUCT_OFFSET(UBlueprint, GeneratedClass), CPF_None,
                                                                &Z_Construct_UClass_UObject_NoRegister);
                              ReflectionBuilder::ObjectProperty(Class, TEXT("ParentClass"),
                                                                STRUCT_OFFSET(UBlueprint, ParentClass), CPF_None,
                                                                &Z_Construct_UClass_UObject_NoRegister);
                          })
ENGINE_CLASS_CONSTRUCTION(UFont, Z_Construct_UClass_UObject, ObjectClassFlags, nullptr)
ENGINE_CLASS_CONSTRUCTION(USoundBase, Z_Construct_UClass_UObject, ObjectClassFlags | CLASS_Abstract, &BuildSound)
ENGINE_CLASS_CONSTRUCTION(USoundCue, Z_Construct_UClass_USoundBase, ObjectClassFlags, nullptr)
ENGINE_CLASS_CONSTRUCTION(USoundAttenuation, Z_Construct_UClass_UObject, ObjectClassFlags, nullptr)
ENGINE_CLASS_CONSTRUCTION(UParticleSystem, Z_Construct_UClass_UObject, ObjectClassFlags,
                          [](UClass* Class) {
                              // This Duration is the particle system's own member. It has no tie
                              // to the one in USoundBase, so a change to BuildSound does not reach
                              // it.
                              ReflectionBuilder::FloatProperty(Class, TEXT("Duration"),
                                                               STRUCT_OFFSET(UParticleSystem, Duration), Editable);
                          })
ENGINE_CLASS_CONSTRUCTION(UStaticMesh, Z_Construct_UClass_UObject, ObjectClassFlags, &BuildMeshAsset<UStaticMesh>)
ENGINE_CLASS_CONSTRUCTION(USkeletalMesh, Z_Construct_UClass_UObject, ObjectClassFlags, &BuildMeshAsset<USkeletalMesh>)
ENGINE_CLASS_CONSTRUCTION(UGameplayStatics, Z_Construct_UClass_UObject, ObjectClassFlags, nullptr)
ENGINE_CLASS_CONSTRUCTION(UNavigationQueryFilter, Z_Construct_UClass_UObject, ObjectClassFlags, nullptr)

// ----------------------------------------------------------------------------------------------------------------
// Placed markers

ATargetPoint::ATargetPoint(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    // A bare scene component is enough for a marker: it gives the actor a place and rotation in
    // the world without shape or collision.
    RootComponent = ObjectInitializer.CreateDefaultSubobject<USceneComponent>(this, TEXT("SceneComp"));
}

AStaticMeshActor::AStaticMeshActor(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    StaticMeshComponent =
        ObjectInitializer.CreateDefaultSubobject<UStaticMeshComponent>(this, TEXT("StaticMeshComponent0"));
    // Uses the same profile and mobility as ABlockingBox, but leaves the component's overlap event
    // setting at its default.
    StaticMeshComponent->SetCollisionProfileName(FName(TEXT("BlockAll")));
    StaticMeshComponent->Mobility = EComponentMobility::Static;
    // Set after creation, since the root must point to an existing component to give the actor its
    // transform.
    RootComponent = StaticMeshComponent;
}

// ----------------------------------------------------------------------------------------------------------------
// Mesh sockets

const FMeshSocket* FindMeshSocket(const TArray<FMeshSocket>& Sockets, FName SocketName)
{
    // Searches in array order, so the first of two sockets with the same name wins. The cost grows
    // with the number of sockets.
    for (const FMeshSocket& Socket : Sockets)
    {
        if (Socket.SocketName == SocketName)
        {
            // Points into the caller's array, so the result is valid until that array is changed
            // or destroyed.
            return &Socket;
        }
    }
    // Reached for an unknown name and for an empty array alike, so callers must handle null.
    return nullptr;
}

// Builds the struct's description on the first call and reuses it afterwards. BuildMeshAsset
// passes this function as the element type of both mesh classes' Sockets arrays.
UScriptStruct* Z_Construct_UScriptStruct_FMeshSocket()
{
    static UScriptStruct* ReturnStruct = nullptr;
    if (!ReturnStruct)
    {
        ReturnStruct = EngineReflection::MakeStruct<FMeshSocket>(
            Z_Construct_UPackage_Engine(), TEXT("MeshSocket"),
            [](UScriptStruct* Struct)
            {
                // The text names are what reflection knows the fields by, so renaming a C++ member
                // means changing both the string and the offset expression.
                ReflectionBuilder::StructProperty(Struct, TEXT("RelativeScale"),
                                                  STRUCT_OFFSET(FMeshSocket, RelativeScale), Editable,
                                                  &Z_Construct_UScriptStruct_FVector);
                // Rotation has its own struct type, while scale and location share FVector; the
                // construct function given here must match the member's C++ type.
                ReflectionBuilder::StructProperty(Struct, TEXT("RelativeRotation"),
                                                  STRUCT_OFFSET(FMeshSocket, RelativeRotation), Editable,
                                                  &Z_Construct_UScriptStruct_FRotator);
                ReflectionBuilder::StructProperty(Struct, TEXT("RelativeLocation"),
                                                  STRUCT_OFFSET(FMeshSocket, RelativeLocation), Editable,
                                                  &Z_Construct_UScriptStruct_FVector);
                // This is the field that FindMeshSocket compares, so editing it changes which
                // lookups find the socket.
                ReflectionBuilder::NameProperty(Struct, TEXT("SocketName"), STRUCT_OFFSET(FMeshSocket, SocketName),
                                                Editable);
            });
    }
    return ReturnStruct;
}
