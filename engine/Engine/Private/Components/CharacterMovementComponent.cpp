// Character movement: the velocity rule, walking along floors and up steps, falling and landing, flying and
// swimming. The model and its constants are described in the header.
#include "Components/CharacterMovementComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"

namespace
{
// Slides tried after the move that was blocked.
constexpr int32 MaxSlideIterations = 3;
// Moves shorter than this (units) are not worth a sweep.
constexpr float MinMoveDistance = 1.0e-3f;
// An edge contact's surface is probed this far beyond the contact, from this high above it to as far below.
constexpr float EdgeProbeOffset = 0.5f;
constexpr float EdgeProbeHeight = 1.0f;
// A capsule sunk into a body is pushed out this much further than its depth.
constexpr float PenetrationPullback = 0.125f;

FVector Horizontal(const FVector& V)
{
    return FVector(V.X, V.Y, 0.0f);
}

// Delta (horizontal) turned into the plane of a walkable floor, keeping its horizontal part, so that walking
// follows a slope up or down.
FVector AlongFloor(const FVector& Delta, const FVector& FloorNormal)
{
    if (FloorNormal.Z <= KINDA_SMALL_NUMBER || FloorNormal.Z >= 1.0f - KINDA_SMALL_NUMBER)
    {
        return Delta;
    }
    return FVector(Delta.X, Delta.Y, -(FloorNormal.X * Delta.X + FloorNormal.Y * Delta.Y) / FloorNormal.Z);
}
} // namespace

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer)
    : UPawnMovementComponent(ObjectInitializer)
{
}

ACharacter* UCharacterMovementComponent::GetCharacterOwner() const
{
    return Cast<ACharacter>(GetOwner());
}

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode)
{
    MovementMode = static_cast<uint8>(NewMovementMode);
    CurrentFloor.Clear();
    if (NewMovementMode == MOVE_Walking)
    {
        Velocity.Z = 0.0f;
    }
}

float UCharacterMovementComponent::GetMaxSpeed() const
{
    switch (MovementMode)
    {
        case MOVE_Walking:
        case MOVE_Falling:
            return MaxWalkSpeed;
        case MOVE_Swimming:
            return MaxSwimSpeed;
        case MOVE_Flying:
            return MaxFlySpeed;
        default:
            return 0.0f;
    }
}

bool UCharacterMovementComponent::CanAttemptJump() const
{
    return IsMovingOnGround();
}

bool UCharacterMovementComponent::DoJump()
{
    if (!CanAttemptJump())
    {
        return false;
    }
    SetMovementMode(MOVE_Falling);
    Velocity.Z = JumpZVelocity;
    return true;
}

// ----------------------------------------------------------------------------------------------------------------
// The tick

bool UCharacterMovementComponent::CanMove() const
{
    return UpdatedPrimitive && !IsPendingKill() && !UpdatedPrimitive->IsPendingKill() &&
           UpdatedPrimitive->IsRegistered();
}

FVector UCharacterMovementComponent::ConstrainInput(const FVector& InputVector) const
{
    FVector Input = InputVector;
    if (MovementMode == MOVE_Walking || MovementMode == MOVE_Falling)
    {
        Input.Z = 0.0f;
    }
    return Input.GetClampedToMaxSize(1.0f);
}

void UCharacterMovementComponent::CheckJumpInput()
{
    const ACharacter* Character = GetCharacterOwner();
    if (!Character || !Character->bPressedJump)
    {
        bJumpRequestSpent = false;
        return;
    }
    if (!bJumpRequestSpent && DoJump())
    {
        bJumpRequestSpent = true;
    }
}

void UCharacterMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                                FActorComponentTickFunction* ThisTickFunction)
{
    // The input is taken every tick, also when nothing moves, so that it never piles up across frames.
    const FVector Input = ConstrainInput(ConsumeInputVector());
    if (!CanMove() || DeltaTime <= 0.0f || MovementMode == MOVE_None)
    {
        return;
    }
    // Walking with no floor known yet (just spawned, or put into walking): find it before anything relies on
    // being on the ground.
    if (IsMovingOnGround() && !CurrentFloor.IsWalkableFloor())
    {
        SettleOnFloor();
        if (!CanMove())
        {
            return;
        }
    }
    CheckJumpInput();

    const int32 Steps = FMath::Clamp(FMath::CeilToInt(DeltaTime / MaxSimulationTimeStep), 1, MaxSimulationIterations);
    const float StepTime = DeltaTime / static_cast<float>(Steps);
    for (int32 Step = 0; Step < Steps && CanMove(); ++Step)
    {
        switch (MovementMode)
        {
            case MOVE_Walking:
                PhysWalking(StepTime, Input);
                break;
            case MOVE_Falling:
                PhysFalling(StepTime, Input);
                break;
            case MOVE_Flying:
                PhysFlying(StepTime, Input, MaxFlySpeed, BrakingDecelerationFlying);
                break;
            case MOVE_Swimming:
                PhysFlying(StepTime, Input, MaxSwimSpeed, BrakingDecelerationSwimming);
                break;
            default:
                break;
        }
    }
    if (!CanMove())
    {
        return;
    }
    if (bOrientRotationToMovement)
    {
        OrientToMovement(DeltaTime, Input);
    }
    UpdateComponentVelocity();
}

// ----------------------------------------------------------------------------------------------------------------
// Velocity

void UCharacterMovementComponent::CalcVelocity(FVector& InOutVelocity, float DeltaTime, const FVector& Input,
                                               float Friction, float BrakingDeceleration, float MaxSpeed,
                                               float AccelerationScale) const
{
    FVector& V = InOutVelocity;
    V = V.GetClampedToMaxSize(MaxSpeed);
    const float InputSize = Input.Size();
    if (InputSize <= KINDA_SMALL_NUMBER)
    {
        ApplyBraking(V, DeltaTime, Friction, BrakingDeceleration, 0.0f);
        return;
    }
    // Friction turns the velocity towards the input, keeping its size: with little friction (in the air) a
    // change of direction takes a while.
    const FVector Direction = Input / InputSize;
    const float Speed = V.Size();
    V = V - (V - Direction * Speed) * FMath::Min(DeltaTime * Friction, 1.0f);
    const float InputMaxSpeed = MaxSpeed * InputSize;
    if (Speed > InputMaxSpeed)
    {
        ApplyBraking(V, DeltaTime, Friction, BrakingDeceleration, InputMaxSpeed);
        return;
    }
    V += Input * (MaxAcceleration * AccelerationScale * DeltaTime);
    V = V.GetClampedToMaxSize(InputMaxSpeed);
}

void UCharacterMovementComponent::ApplyBraking(FVector& InOutVelocity, float DeltaTime, float Friction,
                                               float BrakingDeceleration, float MinSpeed)
{
    FVector& V = InOutVelocity;
    if (V.IsNearlyZero() || (Friction <= 0.0f && BrakingDeceleration <= 0.0f))
    {
        return;
    }
    const FVector OldVelocity = V;
    const FVector Direction = V.GetSafeNormal();
    V -= (V * Friction + Direction * BrakingDeceleration) * DeltaTime;
    // Braking never reverses the velocity nor takes it below MinSpeed.
    if ((V | OldVelocity) <= 0.0f || V.SizeSquared() < FMath::Square(MinSpeed))
    {
        V = Direction * MinSpeed;
    }
    if (MinSpeed <= 0.0f && V.SizeSquared() < FMath::Square(BrakeToStopSpeed))
    {
        V = FVector::ZeroVector;
    }
}

// ----------------------------------------------------------------------------------------------------------------
// Modes

void UCharacterMovementComponent::PhysWalking(float DeltaTime, const FVector& Input)
{
    Velocity.Z = 0.0f;
    CalcVelocity(Velocity, DeltaTime, Input, GroundFriction, BrakingDecelerationWalking, MaxWalkSpeed, 1.0f);
    const FVector OldLocation = UpdatedComponent->GetComponentLocation();
    const FVector Delta = Velocity * DeltaTime;
    if (Delta.SizeSquared() > FMath::Square(MinMoveDistance))
    {
        MoveAlongFloor(Delta);
        if (!CanMove())
        {
            return;
        }
        // The speed is what the capsule actually made good: none is left into a wall.
        Velocity = Horizontal(UpdatedComponent->GetComponentLocation() - OldLocation) / DeltaTime;
    }
    FindFloor(MaxStepHeight + MaxFloorDist, CurrentFloor);
    if (!CanMove())
    {
        return;
    }
    if (!CurrentFloor.IsWalkableFloor())
    {
        StartFalling();
        return;
    }
    AdjustFloorHeight();
}

void UCharacterMovementComponent::PhysFalling(float DeltaTime, const FVector& Input)
{
    const FVector OldVelocity = Velocity;
    FVector Lateral = Horizontal(Velocity);
    CalcVelocity(Lateral, DeltaTime, Input, 0.0f, BrakingDecelerationFalling, MaxWalkSpeed, AirControl);
    Velocity.X = Lateral.X;
    Velocity.Y = Lateral.Y;
    Velocity.Z = FMath::Max(Velocity.Z + GetGravityZ() * DeltaTime, -TerminalSpeed);
    // The mean of the velocities at the ends of the step: exact under constant gravity.
    const FVector Delta = (OldVelocity + Velocity) * (0.5f * DeltaTime);
    FHitResult Hit;
    if (!MoveCapsule(Delta, Hit) || !Hit.bBlockingHit)
    {
        return;
    }
    if (IsValidLandingSpot(Hit))
    {
        ProcessLanded();
        return;
    }
    // The speed into the surface is lost; the rest of the move slides along it.
    Velocity -= Hit.Normal * FMath::Min(Velocity | Hit.Normal, 0.0f);
    FHitResult LandingHit;
    if (SlideAlongSurface(Delta * (1.0f - Hit.Time), Hit, false, true, LandingHit) && CanMove())
    {
        ProcessLanded();
    }
}

void UCharacterMovementComponent::PhysFlying(float DeltaTime, const FVector& Input, float MaxSpeed,
                                             float BrakingDeceleration)
{
    CalcVelocity(Velocity, DeltaTime, Input, GroundFriction, BrakingDeceleration, MaxSpeed, 1.0f);
    const FVector OldLocation = UpdatedComponent->GetComponentLocation();
    const FVector Delta = Velocity * DeltaTime;
    if (Delta.SizeSquared() <= FMath::Square(MinMoveDistance))
    {
        return;
    }
    FHitResult Hit;
    if (!MoveCapsule(Delta, Hit))
    {
        return;
    }
    if (Hit.bBlockingHit)
    {
        FHitResult Unused;
        SlideAlongSurface(Delta * (1.0f - Hit.Time), Hit, false, false, Unused);
        if (!CanMove())
        {
            return;
        }
    }
    Velocity = (UpdatedComponent->GetComponentLocation() - OldLocation) / DeltaTime;
}

void UCharacterMovementComponent::StartFalling()
{
    SetMovementMode(MOVE_Falling);
    Velocity.Z = 0.0f;
}

void UCharacterMovementComponent::ProcessLanded()
{
    SetMovementMode(MOVE_Walking);
    SettleOnFloor();
}

void UCharacterMovementComponent::SettleOnFloor()
{
    FindFloor(MaxStepHeight + MaxFloorDist, CurrentFloor);
    if (!CanMove())
    {
        return;
    }
    if (CurrentFloor.IsWalkableFloor())
    {
        AdjustFloorHeight();
    }
    else
    {
        StartFalling();
    }
}

void UCharacterMovementComponent::OrientToMovement(float DeltaTime, const FVector& Input)
{
    if (Horizontal(Input).IsNearlyZero())
    {
        return;
    }
    const FRotator Current = UpdatedComponent->GetComponentRotation();
    const float Turn = FRotator::NormalizeAxis(Input.Rotation().Yaw - Current.Yaw);
    // A negative rate turns at once.
    const float MaxTurn = RotationRate.Yaw < 0.0f ? 180.0f : RotationRate.Yaw * DeltaTime;
    const float Step = FMath::Clamp(Turn, -MaxTurn, MaxTurn);
    if (Step != 0.0f)
    {
        const FRotator Turned(Current.Pitch, FRotator::NormalizeAxis(Current.Yaw + Step), Current.Roll);
        UpdatedComponent->MoveComponent(FVector::ZeroVector, Turned, false);
    }
}

// ----------------------------------------------------------------------------------------------------------------
// Moving the capsule

bool UCharacterMovementComponent::MoveCapsule(const FVector& Delta, FHitResult& OutHit)
{
    auto MoveOnce = [this](const FVector& MoveDelta, FHitResult& Hit)
    {
        const FRotator Rotation = UpdatedComponent->GetComponentRotation();
        if (UpdatedPrimitive->IsQueryCollisionEnabled())
        {
            SafeMoveUpdatedComponent(MoveDelta, Rotation, true, Hit);
            return;
        }
        // A capsule that no longer collides still keeps out of the world, raising no hit events.
        UpdatedPrimitive->SweepShape(UpdatedComponent->GetComponentLocation(), MoveDelta,
                                     UpdatedComponent->GetComponentQuat(), Hit);
        UpdatedComponent->MoveComponent(MoveDelta * Hit.Time, Rotation, false);
    };
    MoveOnce(Delta, OutHit);
    if (!CanMove())
    {
        return false;
    }
    if (OutHit.bStartPenetrating)
    {
        // Out of the body first, along the shortest way out (a sweep lets a shape leave a body), then once more.
        FHitResult PushHit;
        MoveOnce(OutHit.Normal * (OutHit.PenetrationDepth + PenetrationPullback), PushHit);
        if (!CanMove())
        {
            return false;
        }
        MoveOnce(Delta, OutHit);
    }
    return CanMove();
}

void UCharacterMovementComponent::MoveAlongFloor(const FVector& Delta)
{
    const FVector FloorNormal = CurrentFloor.IsWalkableFloor() ? CurrentFloor.FloorNormal : FVector::UpVector;
    FVector Move = AlongFloor(Delta, FloorNormal);
    FHitResult Hit;
    if (!MoveCapsule(Move, Hit) || !Hit.bBlockingHit)
    {
        return;
    }
    FVector Rest = Delta * (1.0f - Hit.Time);
    // A walkable slope ahead: the rest of the move goes up along it.
    if (Hit.ImpactNormal.Z >= WalkableFloorZ && Hit.Normal.Z > KINDA_SMALL_NUMBER)
    {
        Move = AlongFloor(Rest, Hit.ImpactNormal);
        if (!MoveCapsule(Move, Hit) || !Hit.bBlockingHit)
        {
            return;
        }
        Rest = Rest * (1.0f - Hit.Time);
    }
    if (!StepUp(Rest, Hit) && CanMove())
    {
        FHitResult Unused;
        SlideAlongSurface(Rest, Hit, true, false, Unused);
    }
}

bool UCharacterMovementComponent::StepUp(const FVector& Delta, const FHitResult& WallHit)
{
    if (MaxStepHeight <= 0.0f || !CurrentFloor.IsWalkableFloor() ||
        Delta.SizeSquared() <= FMath::Square(MinMoveDistance))
    {
        return false;
    }
    // A contact higher than a step above the floor is a wall.
    const float FloorZ = CurrentFloor.HitResult.ImpactPoint.Z;
    if (WallHit.ImpactPoint.Z > FloorZ + MaxStepHeight)
    {
        return false;
    }
    // Up, over and down onto the step, probed with sweeps first and then moved in one go: a step that fails
    // leaves the capsule and its overlaps untouched.
    const FVector Start = UpdatedComponent->GetComponentLocation();
    const FQuat Rotation = UpdatedComponent->GetComponentQuat();
    FHitResult Hit;
    UpdatedPrimitive->SweepShape(Start, FVector(0.0f, 0.0f, MaxStepHeight), Rotation, Hit);
    if (Hit.bStartPenetrating)
    {
        return false;
    }
    const float Up = MaxStepHeight * Hit.Time;
    const FVector Raised = Start + FVector(0.0f, 0.0f, Up);
    UpdatedPrimitive->SweepShape(Raised, Delta, Rotation, Hit);
    if (Hit.bStartPenetrating || Hit.Time * Delta.Size() <= MinMoveDistance)
    {
        return false;
    }
    const FVector Over = Raised + Delta * Hit.Time;
    const FVector Down(0.0f, 0.0f, -(Up + MaxFloorDist));
    UpdatedPrimitive->SweepShape(Over, Down, Rotation, Hit);
    const FVector End = Over + Down * Hit.Time;
    if (Hit.bBlockingHit)
    {
        FVector FloorNormal;
        if (Hit.bStartPenetrating || Hit.ImpactPoint.Z - FloorZ > MaxStepHeight)
        {
            return false;
        }
        // Up onto something one cannot stand on is no step (down onto it is: the floor check then decides).
        if (!IsWalkableFloorHit(Hit, FloorNormal) && End.Z > Start.Z)
        {
            return false;
        }
    }
    UpdatedComponent->MoveComponent(End - Start, UpdatedComponent->GetComponentRotation(), false);
    return CanMove();
}

bool UCharacterMovementComponent::SlideAlongSurface(const FVector& Delta, const FHitResult& Hit, bool bHorizontal,
                                                    bool bStopOnLanding, FHitResult& OutLandingHit)
{
    auto SlideNormal = [bHorizontal](const FHitResult& SurfaceHit)
    { return bHorizontal ? Horizontal(SurfaceHit.Normal).GetSafeNormal() : SurfaceHit.Normal; };

    FVector Normal = SlideNormal(Hit);
    if (Normal.IsNearlyZero())
    {
        return false;
    }
    FVector Slide = Delta.VectorPlaneProject(Normal);
    for (int32 Iteration = 0; Iteration < MaxSlideIterations; ++Iteration)
    {
        // Never back against the move that was asked for.
        if (Slide.SizeSquared() <= FMath::Square(MinMoveDistance) || (Slide | Delta) <= 0.0f)
        {
            return false;
        }
        FHitResult SlideHit;
        if (!MoveCapsule(Slide, SlideHit) || !SlideHit.bBlockingHit)
        {
            return false;
        }
        if (bStopOnLanding && IsValidLandingSpot(SlideHit))
        {
            OutLandingHit = SlideHit;
            return true;
        }
        const FVector NewNormal = SlideNormal(SlideHit);
        if (NewNormal.IsNearlyZero())
        {
            return false;
        }
        const FVector Rest = Slide * (1.0f - SlideHit.Time);
        FVector Next = Rest.VectorPlaneProject(NewNormal);
        if ((Next | Normal) < 0.0f)
        {
            // Between two surfaces: along the crease they make.
            const FVector Crease = (Normal ^ NewNormal).GetSafeNormal();
            Next = Crease * (Rest | Crease);
        }
        Slide = Next;
        Normal = NewNormal;
    }
    return false;
}

// ----------------------------------------------------------------------------------------------------------------
// The floor

void UCharacterMovementComponent::FindFloor(float SweepDistance, FFindFloorResult& OutFloor)
{
    OutFloor.Clear();
    const FVector Down(0.0f, 0.0f, -SweepDistance);
    FHitResult Hit;
    if (!UpdatedPrimitive->SweepShape(UpdatedComponent->GetComponentLocation(), Down,
                                      UpdatedComponent->GetComponentQuat(), Hit))
    {
        return;
    }
    if (Hit.bStartPenetrating)
    {
        // Sunk into the floor: out of it, then look again.
        FHitResult PushHit;
        if (!MoveCapsule(Hit.Normal * (Hit.PenetrationDepth + PenetrationPullback), PushHit))
        {
            return;
        }
        if (!UpdatedPrimitive->SweepShape(UpdatedComponent->GetComponentLocation(), Down,
                                          UpdatedComponent->GetComponentQuat(), Hit))
        {
            return;
        }
    }
    OutFloor.bBlockingHit = true;
    OutFloor.HitResult = Hit;
    if (Hit.bStartPenetrating)
    {
        OutFloor.FloorDist = -Hit.PenetrationDepth;
        OutFloor.bWalkableFloor = Hit.Normal.Z >= WalkableFloorZ;
        OutFloor.FloorNormal = Hit.Normal;
        return;
    }
    OutFloor.FloorDist = Hit.Time * SweepDistance;
    OutFloor.bWalkableFloor = IsWalkableFloorHit(Hit, OutFloor.FloorNormal);
}

bool UCharacterMovementComponent::IsWalkableFloorHit(const FHitResult& Hit, FVector& OutFloorNormal)
{
    if (Hit.ImpactNormal.Z >= WalkableFloorZ)
    {
        OutFloorNormal = Hit.ImpactNormal;
        return true;
    }
    // On an edge or a corner the contact normal leans with the capsule's round bottom, whatever the surface. A
    // contact below the centre of the bottom hemisphere is read from the surface just beyond it (away from the
    // capsule's axis) with a short vertical trace.
    const FVector Outward = Horizontal(Hit.ImpactPoint - Hit.Location).GetSafeNormal();
    const float HemisphereCenterZ = Hit.Location.Z - GetCapsuleHalfHeight() + GetCapsuleRadius();
    UWorld* World = GetWorld();
    if (!World || Outward.IsNearlyZero() || Hit.ImpactPoint.Z >= HemisphereCenterZ)
    {
        return false;
    }
    if (!bFloorTraceParamsReady)
    {
        FloorTraceParams = FCollisionQueryParams(FName(TEXT("CharacterFloor")), false, GetOwner());
        bFloorTraceParamsReady = true;
    }
    const FVector Probe = Hit.ImpactPoint + Outward * EdgeProbeOffset;
    const FVector Up(0.0f, 0.0f, EdgeProbeHeight);
    FHitResult Surface;
    if (!World->LineTraceSingle(Surface, Probe + Up, Probe - Up, UpdatedPrimitive->GetCollisionObjectType(),
                                FloorTraceParams,
                                FCollisionResponseParams(UpdatedPrimitive->GetCollisionResponseToChannels())) ||
        Surface.bStartPenetrating || Surface.ImpactNormal.Z < WalkableFloorZ)
    {
        return false;
    }
    OutFloorNormal = Surface.ImpactNormal;
    return true;
}

bool UCharacterMovementComponent::IsValidLandingSpot(const FHitResult& Hit)
{
    if (!Hit.bBlockingHit)
    {
        return false;
    }
    if (Hit.bStartPenetrating)
    {
        return Hit.Normal.Z >= WalkableFloorZ;
    }
    FVector FloorNormal;
    return Hit.Normal.Z > KINDA_SMALL_NUMBER && IsWalkableFloorHit(Hit, FloorNormal);
}

void UCharacterMovementComponent::AdjustFloorHeight()
{
    const float Gap = CurrentFloor.FloorDist;
    if (Gap >= MinFloorDist && Gap <= MaxFloorDist)
    {
        return;
    }
    const float Move = 0.5f * (MinFloorDist + MaxFloorDist) - Gap;
    FHitResult Hit;
    if (!MoveCapsule(FVector(0.0f, 0.0f, Move), Hit))
    {
        return;
    }
    CurrentFloor.FloorDist = Gap + Move * Hit.Time;
}

float UCharacterMovementComponent::GetCapsuleHalfHeight() const
{
    FCollisionShape Shape;
    FVector LocalCenter;
    if (!UpdatedPrimitive->GetBodyShape(Shape, LocalCenter))
    {
        return 0.0f;
    }
    switch (Shape.Type)
    {
        case FCollisionShape::EType::Capsule:
            return Shape.HalfHeight;
        case FCollisionShape::EType::Sphere:
            return Shape.Radius;
        default:
            return Shape.HalfExtent.Z;
    }
}

float UCharacterMovementComponent::GetCapsuleRadius() const
{
    FCollisionShape Shape;
    FVector LocalCenter;
    if (!UpdatedPrimitive->GetBodyShape(Shape, LocalCenter))
    {
        return 0.0f;
    }
    return Shape.Type == FCollisionShape::EType::Box ? FMath::Min(Shape.HalfExtent.X, Shape.HalfExtent.Y)
                                                     : Shape.Radius;
}
