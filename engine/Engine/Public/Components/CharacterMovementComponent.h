// UCharacterMovementComponent: walking, falling, flying and swimming of a character's capsule (its
// UpdatedComponent), driven by the pawn's movement input and its jump request.
//
// Each tick takes the movement input the pawn gathered since the last tick (APawn::ConsumeMovementInputVector):
// in walking and falling its vertical part is dropped, then its length is clamped to 1. The frame is cut into
// equal sub-steps of at most MaxSimulationTimeStep (at most MaxSimulationIterations of them).
//
// Velocity. With input of length A in direction D, friction (GroundFriction) turns the velocity towards D without
// changing its size, then MaxAcceleration x A accelerates it along D up to the speed limit x A; a velocity above
// that (the input eased off) brakes down to it. Without input it brakes: dV/dt = -GroundFriction x V -
// BrakingDeceleration x V/|V|, never reversing, and stops below BrakeToStopSpeed. The speed limit (MaxWalkSpeed
// when walking or falling, MaxFlySpeed, MaxSwimSpeed) clamps the velocity at once, so a lowered MaxWalkSpeed
// takes effect in the next tick. With the defaults a walker reaches 450 in 450 / 2048 = 0.22 s and stops from 450
// in about 0.13 s over about 24 units.
//
// Walking moves the capsule along the floor (along a walkable slope's plane), sweeping; a wall is climbed when it
// is a step no higher than MaxStepHeight above the floor, else the move slides along it. A floor check (a downward
// sweep of MaxStepHeight + MaxFloorDist) each sub-step keeps the capsule MinFloorDist to MaxFloorDist above a
// walkable floor (surface normal Z >= WalkableFloorZ; the capsule can stand on the edge of a step), stepping down
// when the floor drops by at most MaxStepHeight, and starts falling when there is none. The walking velocity is
// the horizontal distance actually moved over the time, so walking into a wall leaves no speed into it.
//
// Falling: gravity (-980 x GravityScale units/s^2, at most TerminalSpeed downwards), AirControl x the walking
// acceleration for input without friction, sweep and slide; a walkable floor under the capsule lands it (walking,
// no vertical speed). Flying and swimming move along the input in three dimensions without gravity.
//
// Jumping: while the character's bPressedJump is set and the capsule walks, it jumps (JumpZVelocity upwards,
// falling): about JumpZVelocity^2 / (2 x 980 x GravityScale) units high, 90 with the defaults. A jump spends the
// request: holding the flag does not jump again on landing; it must be cleared (the key released) and set again.
// A request made in the air is kept and honoured once on landing.
//
// A capsule whose collision is off (a dead character) still walks and falls against the world: its own queries
// do not depend on its collision setting. It just raises no hit events. The movement never rotates the pawn
// unless bOrientRotationToMovement (then it turns its yaw towards the input at RotationRate.Yaw degrees/s).
//
// Deterministic: the result depends only on the inputs, the frame times and the world.
#pragma once

#include "Components/PawnMovementComponent.h"

class ACharacter;

// What the floor check found under the capsule.
struct FFindFloorResult
{
    // Something is below within the checked distance.
    bool bBlockingHit = false;
    // It is a floor the capsule can stand on.
    bool bWalkableFloor = false;
    // Vertical distance from the capsule's bottom down to it (negative when the capsule is sunk into it).
    float FloorDist = 0.0f;
    // The normal of the walkable surface (up when standing on an edge of a flat top).
    FVector FloorNormal = FVector::UpVector;
    FHitResult HitResult;

    bool IsWalkableFloor() const { return bBlockingHit && bWalkableFloor; }
    void Clear() { *this = FFindFloorResult(); }
};

class ENGINE_API UCharacterMovementComponent : public UPawnMovementComponent
{
    DECLARE_CLASS(UCharacterMovementComponent, UPawnMovementComponent, CLASS_Intrinsic, CASTCLASS_None, Engine,
                  ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UCharacterMovementComponent)

    ACharacter* GetCharacterOwner() const;
    // Forgets the floor (the next walking tick looks for it first); entering walking drops the vertical speed.
    virtual void SetMovementMode(EMovementMode NewMovementMode);
    EMovementMode GetMovementMode() const { return static_cast<EMovementMode>(MovementMode); }

    bool IsMovingOnGround() const override { return MovementMode == MOVE_Walking; }
    bool IsFalling() const override { return MovementMode == MOVE_Falling; }
    bool IsFlying() const override { return MovementMode == MOVE_Flying; }
    bool IsSwimming() const override { return MovementMode == MOVE_Swimming; }
    float GetMaxSpeed() const override;
    float GetGravityZ() const override { return WorldGravityZ * GravityScale; }
    // Starts a jump when the character can jump (walking); returns true when it did.
    virtual bool DoJump();
    virtual bool CanAttemptJump() const;
    // The floor found by the last floor check (walking only).
    const FFindFloorResult& GetCurrentFloor() const { return CurrentFloor; }

    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    // The current mode (EMovementMode).
    uint8 MovementMode = MOVE_Walking;
    // Units per second.
    float MaxWalkSpeed = 600.0f;
    float MaxWalkSpeedCrouched = 300.0f;
    float MaxSwimSpeed = 300.0f;
    float MaxFlySpeed = 600.0f;
    // Units per second squared.
    float MaxAcceleration = 2048.0f;
    float BrakingDecelerationWalking = 2048.0f;
    float BrakingDecelerationFalling = 0.0f;
    float BrakingDecelerationFlying = 0.0f;
    float BrakingDecelerationSwimming = 0.0f;
    // Per second: how fast the velocity turns towards the input and, without input, decays (see above).
    float GroundFriction = 8.0f;
    // Upward speed at the start of a jump, units per second.
    float JumpZVelocity = 420.0f;
    // Fraction of the lateral acceleration available in the air.
    float AirControl = 0.05f;
    // Multiplies the world's gravity (-980 units per second squared).
    float GravityScale = 1.0f;
    // Highest step the character walks up, in units.
    float MaxStepHeight = 45.0f;
    // Steepest walkable floor: the cosine of its angle from horizontal (0.71: 45 degrees).
    float WalkableFloorZ = 0.71f;
    bool bOrientRotationToMovement = false;
    // Degrees per second, for bOrientRotationToMovement.
    FRotator RotationRate = FRotator(0.0f, 360.0f, 0.0f);

    // The gap kept between the capsule and the floor while walking, units.
    static constexpr float MinFloorDist = 1.9f;
    static constexpr float MaxFloorDist = 2.4f;
    // Sub-steps: at most this long (seconds), at most this many per tick.
    static constexpr float MaxSimulationTimeStep = 0.05f;
    static constexpr int32 MaxSimulationIterations = 8;
    // Highest falling speed, units per second.
    static constexpr float TerminalSpeed = 4000.0f;
    // Below this speed braking stops the velocity, units per second.
    static constexpr float BrakeToStopSpeed = 10.0f;

private:
    bool CanMove() const;
    // Input constrained to the mode (see above).
    FVector ConstrainInput(const FVector& InputVector) const;
    void CheckJumpInput();
    void CalcVelocity(FVector& InOutVelocity, float DeltaTime, const FVector& Input, float Friction,
                      float BrakingDeceleration, float MaxSpeed, float AccelerationScale) const;
    static void ApplyBraking(FVector& InOutVelocity, float DeltaTime, float Friction, float BrakingDeceleration,
                             float MinSpeed);

    void PhysWalking(float DeltaTime, const FVector& Input);
    void PhysFalling(float DeltaTime, const FVector& Input);
    void PhysFlying(float DeltaTime, const FVector& Input, float MaxSpeed, float BrakingDeceleration);

    // One swept move of the capsule by Delta (its rotation kept); a move that starts sunk into a body first
    // pushes out of it. False when the component went away during the move.
    bool MoveCapsule(const FVector& Delta, FHitResult& OutHit);
    void MoveAlongFloor(const FVector& Delta);
    // Climbs the step that WallHit found, moving Delta (horizontal) onto it; false (nothing moved) when it is no
    // step.
    bool StepUp(const FVector& Delta, const FHitResult& WallHit);
    // Slides Delta, the rest of a move that Hit blocked, along that surface, and along the crease when a second
    // surface blocks it; bHorizontal treats every surface as a vertical wall (walking). With bStopOnLanding it
    // stops at a walkable floor and returns true with its hit in OutLandingHit.
    bool SlideAlongSurface(const FVector& Delta, const FHitResult& Hit, bool bHorizontal, bool bStopOnLanding,
                           FHitResult& OutLandingHit);

    void FindFloor(float SweepDistance, FFindFloorResult& OutFloor);
    // Whether a hit of the capsule's bottom is a floor it can stand on, and that floor's normal.
    bool IsWalkableFloorHit(const FHitResult& Hit, FVector& OutFloorNormal);
    bool IsValidLandingSpot(const FHitResult& Hit);
    // Moves the capsule to the middle of the floor gap.
    void AdjustFloorHeight();
    void ProcessLanded();
    // Walking: finds the floor and keeps the gap to it, or starts falling when there is none.
    void SettleOnFloor();
    void StartFalling();
    void OrientToMovement(float DeltaTime, const FVector& Input);

    float GetCapsuleHalfHeight() const;
    float GetCapsuleRadius() const;

    FFindFloorResult CurrentFloor;
    // The last jump request was spent by a jump (cleared once the request is withdrawn).
    bool bJumpRequestSpent = false;
    // The parameters of IsWalkableFloorHit's trace (the owner ignored), made at its first use.
    FCollisionQueryParams FloorTraceParams;
    bool bFloorTraceParamsReady = false;
};

UClass* Z_Construct_UClass_UCharacterMovementComponent();
UClass* Z_Construct_UClass_UCharacterMovementComponent_NoRegister();
