/*
 * Checks rotations, quaternions, transforms, scalar helpers, checksums and random streams against
 * values worked out by hand or against each other. Angles are in degrees and FRotator takes pitch,
 * yaw and roll in that order. Vectors that went through float arithmetic are compared with
 * ExpectNear, while results that must be exact use plain equality.
 */
#include "Core.h"

#include <gtest/gtest.h>

namespace
{
// Each component may be off by Tolerance on its own, and a failure reports the component that
// differs.
void ExpectNear(const FVector& Actual, const FVector& Expected, float Tolerance = 1e-4f)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
    EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
}
} // namespace

TEST(MathTest, RotationMatrixAxes)
{
    // Pitched 45 degrees down at yaw 90: forward points along +Y and down.
    const FRotationMatrix Down(FRotator(-45.0f, 90.0f, 0.0f));
    // The forward axis is (cP cY, cP sY, sP): with pitch -45 and yaw 90 that is (0, 0.7071,
    // -0.7071).
    ExpectNear(Down.GetScaledAxis(EAxis::X), FVector(0.0f, 0.7071068f, -0.7071068f));
    // With no roll the right axis is horizontal whatever the pitch.
    ExpectNear(FRotationMatrix(FRotator(60.0f, 0.0f, 0.0f)).GetScaledAxis(EAxis::Y), FVector(0.0f, 1.0f, 0.0f));
    // Yaw 30 turns the right axis to (-sin 30, cos 30, 0) = (-0.5, 0.866, 0).
    ExpectNear(FRotationMatrix(FRotator(0.0f, 30.0f, 0.0f)).GetScaledAxis(EAxis::Y),
               FVector(-0.5f, 0.8660254f, 0.0f));
    // Roll 90 tips the right axis down: (sR sP cY - cR sY, sR sP sY + cR cY, -sR cP) = (0, 0, -1).
    ExpectNear(FRotationMatrix(FRotator(0.0f, 0.0f, 90.0f)).GetScaledAxis(EAxis::Y), FVector(0.0f, 0.0f, -1.0f));
    ExpectNear(FRotator(-45.0f, 90.0f, 0.0f).Vector(), FVector(0.0f, 0.7071068f, -0.7071068f));
}

TEST(MathTest, MakeFromXGivesPitchAndYaw)
{
    struct FCase
    {
        FVector Direction;
        float Pitch;
        float Yaw;
    };
    const FCase Cases[] = {
        {FVector(1, 0, 0), 0.0f, 0.0f},
        {FVector(0, 10, 0), 0.0f, 90.0f},
        {FVector(-5, 0, 5), 45.0f, 180.0f},
        {FVector(3, 4, -5), -45.0f, 53.130102f},
    };
    for (const FCase& Case : Cases)
    {
        // Only the direction counts, so (0, 10, 0) gives yaw 90 whatever its length. For (3, 4,
        // -5) the horizontal length is 5, hence pitch atan2(-5, 5) = -45 and yaw atan2(4, 3) =
        // 53.13. A single axis leaves roll open, and it is expected to come out as 0.
        const FRotator R = FRotationMatrix::MakeFromX(Case.Direction).Rotator();
        EXPECT_NEAR(R.Pitch, Case.Pitch, 1e-3f);
        EXPECT_NEAR(R.Yaw, Case.Yaw, 1e-3f);
        EXPECT_NEAR(R.Roll, 0.0f, 1e-3f);
    }
}

TEST(MathTest, QuaternionAgreesWithTheRotationMatrix)
{
    // A fixed seed gives the same 200 rotations on each run, so a failure can be repeated.
    FRandomStream Random(7);
    for (int32 I = 0; I < 200; ++I)
    {
        // Pitch stays short of 90 degrees: straight up or down, yaw and roll turn about the same
        // axis, and the angles read back below could differ from R while meaning the same
        // rotation.
        const FRotator R(Random.FRandRange(-89.0f, 89.0f), Random.FRandRange(-180.0f, 180.0f),
                         Random.FRandRange(-180.0f, 180.0f));
        const FQuat Q(R);
        const FRotationMatrix M(R);
        ExpectNear(Q.RotateVector(FVector(1, 0, 0)), M.GetScaledAxis(EAxis::X));
        ExpectNear(Q.RotateVector(FVector(0, 1, 0)), M.GetScaledAxis(EAxis::Y));
        ExpectNear(Q.RotateVector(FVector(0, 0, 1)), M.GetScaledAxis(EAxis::Z));
        EXPECT_TRUE(Q.Rotator().Equals(R, 1e-2f)) << TCHAR_TO_UTF8(*R.ToString());
        EXPECT_TRUE(M.Rotator().Equals(R, 1e-2f)) << TCHAR_TO_UTF8(*R.ToString());
    }
}

TEST(MathTest, NormalizeLeavesTinyVectorsUnchanged)
{
    FVector Tiny(5e-5f, 0.0f, 0.0f); // squared length 2.5e-9, not above 1e-8
    EXPECT_FALSE(Tiny.Normalize());
    EXPECT_EQ(Tiny, FVector(5e-5f, 0.0f, 0.0f));
    FVector Long(3.0f, 0.0f, 4.0f);
    EXPECT_TRUE(Long.Normalize());
    // (3, 0, 4) has length 5, which gives 0.6 and 0.8.
    ExpectNear(Long, FVector(0.6f, 0.0f, 0.8f), 1e-6f);
}

TEST(MathTest, TransformComposition)
{
    const FTransform Parent(FRotator(0.0f, 90.0f, 0.0f), FVector(100.0f, 0.0f, 0.0f));
    const FTransform Child(FRotator::ZeroRotator, FVector(10.0f, 0.0f, 0.0f));
    // The left operand is applied first: (10, 0, 0) turned by yaw 90 is (0, 10, 0), and the
    // parent's offset moves it to (100, 10, 0).
    const FTransform World = Child * Parent;
    ExpectNear(World.GetLocation(), FVector(100.0f, 10.0f, 0.0f));
    EXPECT_TRUE(World.Rotator().Equals(FRotator(0.0f, 90.0f, 0.0f)));
    const FTransform Back = World.GetRelativeTransform(Parent);
    ExpectNear(Back.GetLocation(), FVector(10.0f, 0.0f, 0.0f));
}

TEST(MathTest, ScalarHelpers)
{
    EXPECT_EQ(FMath::RoundUpToPowerOfTwo(1), 1u);
    EXPECT_EQ(FMath::RoundUpToPowerOfTwo(3), 4u);
    EXPECT_EQ(FMath::RoundUpToPowerOfTwo(64), 64u);
    // Zero has no power of two to round up to and is expected to stay 0.
    EXPECT_EQ(FMath::RoundUpToPowerOfTwo(0), 0u);
    // NormalizeAxis brings an angle to the range around zero, 270 - 360 = -90, and ClampAxis to
    // the range from 0 up to 360, -90 + 360 = 270.
    EXPECT_FLOAT_EQ(FRotator::NormalizeAxis(270.0f), -90.0f);
    EXPECT_FLOAT_EQ(FRotator::ClampAxis(-90.0f), 270.0f);
    EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
}

TEST(MathTest, CrcMatchesTheStandardCheckValue)
{
    EXPECT_EQ(FCrc::MemCrc32("123456789", 9), 0xCBF43926u);
    // The wide text must give the same sum as the nine narrow bytes, so the width of TCHAR may not
    // enter into it.
    EXPECT_EQ(FCrc::StrCrc32(TEXT("123456789")), 0xCBF43926u);
    // Continuing over two blocks equals one pass.
    EXPECT_EQ(FCrc::MemCrc32("6789", 4, FCrc::MemCrc32("12345", 5)), 0xCBF43926u);
}

TEST(MathTest, RandomStreamIsReproducible)
{
    FRandomStream A(42);
    FRandomStream B(42);
    for (int32 I = 0; I < 10; ++I)
    {
        EXPECT_EQ(A.GetUnsignedInt(), B.GetUnsignedInt());
    }
    for (int32 I = 0; I < 1000; ++I)
    {
        // FRand excludes 1 while RandRange includes both of its ends, hence the strict comparison
        // here and the loose ones below.
        const float F = A.FRand();
        EXPECT_GE(F, 0.0f);
        EXPECT_LT(F, 1.0f);
        const int32 R = A.RandRange(-2, 2);
        EXPECT_GE(R, -2);
        EXPECT_LE(R, 2);
    }
}

TEST(MathTest, GuidText)
{
    // Each of the four 32-bit parts is written as eight upper-case hex digits, so a zero part
    // still takes its full width.
    EXPECT_EQ(FGuid(0x7A2B4F8D, 0xE8420350, 0, 0).ToString(), TEXT("7A2B4F8D-E8420350-00000000-00000000"));
}
