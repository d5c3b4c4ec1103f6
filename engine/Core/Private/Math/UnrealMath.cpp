/*
 * Does the geometry for vectors, rotators in degrees, quaternions, 4x4 matrices and transforms. A
 * rotation can be held as angles, a quaternion or a matrix, and the conversions share one set of
 * signs, so a sign changed in one must change in the others. Matrices act on row vectors: rows 0
 * to 2 hold the axes and row 3 the translation. Trigonometry works in radians, so angles are
 * scaled on the way in and out.
 */
#include "Math/UnrealMath.h"

namespace
{
constexpr float RadToDeg = 180.0f / PI;
constexpr float DegToRad = PI / 180.0f;
} // namespace

// ----------------------------------------------------------------------------------------------------------------
// FVector

FVector FVector::GetClampedToMaxSize(float MaxSize) const
{
    // A limit near zero, or a negative one, gives the zero vector; squaring a negative limit below
    // would hide its sign.
    if (MaxSize < KINDA_SMALL_NUMBER)
    {
        return ZeroVector;
    }
    const float SquaredSize = SizeSquared();
    // Comparing squares avoids a square root for vectors already short enough. (3, 4, 0) with a
    // limit of 2.5 has 25 > 6.25, so it is scaled by 2.5 / 5 to about (1.5, 2, 0).
    if (SquaredSize > MaxSize * MaxSize)
    {
        return *this * (MaxSize * FMath::InvSqrt(SquaredSize));
    }
    return *this;
}

FRotator FVector::Rotation() const
{
    // Pitch is the angle above the XY plane and yaw the heading within it: (1, 1, 0) gives pitch 0
    // and yaw 45. A direction says nothing about roll, so roll is 0.
    return FRotator(FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y)) * RadToDeg, FMath::Atan2(Y, X) * RadToDeg, 0.0f);
}

FRotator FVector::ToOrientationRotator() const
{
    return Rotation();
}

FString FVector::ToString() const
{
    return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), X, Y, Z);
}

// ----------------------------------------------------------------------------------------------------------------
// FRotator

FRotator::FRotator(const FQuat& Quat)
{
    *this = Quat.Rotator();
}

bool FRotator::IsNearlyZero(float Tolerance) const
{
    // Angles are normalized first, so a full turn of 360 counts as zero.
    return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance &&
           FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
}

bool FRotator::Equals(const FRotator& R, float Tolerance) const
{
    // The difference is normalized, not the inputs, so 179.9 and -179.9 differ by 0.2 and not by
    // 359.8. Axes are compared one by one: two different angle triples for the same orientation
    // are not equal.
    return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance &&
           FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
}

FVector FRotator::Vector() const
{
    float SP, CP, SY, CY;
    FMath::SinCos(&SP, &CP, Pitch * DegToRad);
    FMath::SinCos(&SY, &CY, Yaw * DegToRad);
    // This is the first row of FRotationMatrix, the rotated X axis; roll turns about that axis and
    // so has no effect.
    return FVector(CP * CY, CP * SY, SP);
}

FQuat FRotator::Quaternion() const
{
    return FQuat(*this);
}

FVector FRotator::RotateVector(const FVector& V) const
{
    return FRotationMatrix(*this).TransformVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
    // The transpose of a pure rotation matrix is its inverse, so no general Inverse is needed.
    return FRotationMatrix(*this).GetTransposed().TransformVector(V);
}

float FRotator::ClampAxis(float Angle)
{
    // Fmod keeps the sign of its input: -450 becomes -90, and the step below lifts it to 270.
    Angle = FMath::Fmod(Angle, 360.0f);
    if (Angle < 0.0f)
    {
        Angle += 360.0f;
    }
    return Angle;
}

float FRotator::NormalizeAxis(float Angle)
{
    Angle = ClampAxis(Angle);
    // 270 becomes -90, while 180 stays; -180 also comes out as 180, so a half turn has one form.
    if (Angle > 180.0f)
    {
        Angle -= 360.0f;
    }
    return Angle;
}

FRotator FRotator::GetNormalized() const
{
    return FRotator(NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll));
}

FRotator FRotator::Clamp() const
{
    return FRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll));
}

FString FRotator::ToString() const
{
    return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll);
}

// ----------------------------------------------------------------------------------------------------------------
// FQuat

FQuat::FQuat(const FRotator& R)
{
    // A quaternion stores the sine and cosine of half the angle. A yaw of 90 uses 45 degrees and
    // gives Z = W = 0.7071 with X = Y = 0.
    const float HalfDegToRad = DegToRad * 0.5f;
    float SP, CP, SY, CY, SR, CR;
    FMath::SinCos(&SP, &CP, R.Pitch * HalfDegToRad);
    FMath::SinCos(&SY, &CY, R.Yaw * HalfDegToRad);
    FMath::SinCos(&SR, &CR, R.Roll * HalfDegToRad);
    X = CR * SP * SY - SR * CP * CY;
    Y = -CR * SP * CY - SR * CP * SY;
    Z = CR * CP * SY - SR * SP * CY;
    W = CR * CP * CY + SR * SP * SY;
}

// Axis must have unit length, because it is not normalized here and a longer one would give a
// quaternion that is not a pure rotation.
FQuat::FQuat(const FVector& Axis, float AngleRad)
{
    float S, C;
    FMath::SinCos(&S, &C, AngleRad * 0.5f);
    X = S * Axis.X;
    Y = S * Axis.Y;
    Z = S * Axis.Z;
    W = C;
}

FVector FQuat::UnrotateVector(const FVector& V) const
{
    return Inverse().RotateVector(V);
}

FRotator FQuat::Rotator() const
{
    // For a unit quaternion this is half the sine of the pitch, so it runs from -0.5 to 0.5.
    const float SingularityTest = Z * X - W * Y;
    const float YawY = 2.0f * (W * Z + X * Y);
    const float YawX = 1.0f - 2.0f * (Y * Y + Z * Z);
    // Twice this is 0.999999, the sine of about 89.92 degrees. Beyond it pitch is treated as
    // straight up or down, where yaw and roll turn about the same line.
    constexpr float SingularityThreshold = 0.4999995f;
    FRotator Result;
    if (SingularityTest < -SingularityThreshold)
    {
        Result.Pitch = -90.0f;
        Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
        // At the pole, twice the angle of (X, W) gives only yaw and roll combined: minus their sum
        // when looking down, yaw minus roll when looking up. Roll is therefore whatever is left
        // once yaw has been chosen, and the signs differ between the two branches.
        Result.Roll = FRotator::NormalizeAxis(-Result.Yaw - 2.0f * FMath::Atan2(X, W) * RadToDeg);
    }
    else if (SingularityTest > SingularityThreshold)
    {
        Result.Pitch = 90.0f;
        Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
        Result.Roll = FRotator::NormalizeAxis(Result.Yaw - 2.0f * FMath::Atan2(X, W) * RadToDeg);
    }
    else
    {
        // The branches above keep the Asin argument within its domain, even when rounding pushes
        // the test value slightly past 0.5.
        Result.Pitch = FMath::Asin(2.0f * SingularityTest) * RadToDeg;
        Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
        Result.Roll = FMath::Atan2(-2.0f * (W * X + Y * Z), 1.0f - 2.0f * (X * X + Y * Y)) * RadToDeg;
    }
    return Result;
}

bool FQuat::Equals(const FQuat& Q, float Tolerance) const
{
    // q and -q are the same rotation.
    const bool bSame = FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance &&
                       FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance;
    // Checked as a whole, not axis by axis: all four components must be negated together to mean
    // the same rotation.
    const bool bNegated = FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance &&
                          FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance;
    return bSame || bNegated;
}

// ----------------------------------------------------------------------------------------------------------------
// FMatrix

FMatrix::FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW)
{
    const FVector Rows[4] = {InX, InY, InZ, InW};
    for (int32 Row = 0; Row < 4; ++Row)
    {
        M[Row][0] = Rows[Row].X;
        M[Row][1] = Rows[Row].Y;
        M[Row][2] = Rows[Row].Z;
        // The last column is 0, 0, 0, 1, which makes the matrix affine; TransformPosition relies
        // on this and never divides by a fourth component.
        M[Row][3] = Row == 3 ? 1.0f : 0.0f;
    }
}

// With row vectors the left matrix acts first: V * (A * B) transforms by A and then by B.
FMatrix FMatrix::operator*(const FMatrix& Other) const
{
    FMatrix Result;
    for (int32 I = 0; I < 4; ++I)
    {
        for (int32 J = 0; J < 4; ++J)
        {
            Result.M[I][J] =
                M[I][0] * Other.M[0][J] + M[I][1] * Other.M[1][J] + M[I][2] * Other.M[2][J] + M[I][3] * Other.M[3][J];
        }
    }
    return Result;
}

FVector FMatrix::TransformPosition(const FVector& V) const
{
    // The vector counts as having a fourth component of 1, which adds the translation in row 3.
    // TransformVector leaves that row out, since directions do not move.
    return FVector(V.X * M[0][0] + V.Y * M[1][0] + V.Z * M[2][0] + M[3][0],
                   V.X * M[0][1] + V.Y * M[1][1] + V.Z * M[2][1] + M[3][1],
                   V.X * M[0][2] + V.Y * M[1][2] + V.Z * M[2][2] + M[3][2]);
}

FVector FMatrix::TransformVector(const FVector& V) const
{
    return FVector(V.X * M[0][0] + V.Y * M[1][0] + V.Z * M[2][0], V.X * M[0][1] + V.Y * M[1][1] + V.Z * M[2][1],
                   V.X * M[0][2] + V.Y * M[1][2] + V.Z * M[2][2]);
}

FVector FMatrix::GetScaledAxis(EAxis::Type Axis) const
{
    switch (Axis)
    {
        case EAxis::X:
            return FVector(M[0][0], M[0][1], M[0][2]);
        case EAxis::Y:
            return FVector(M[1][0], M[1][1], M[1][2]);
        case EAxis::Z:
            return FVector(M[2][0], M[2][1], M[2][2]);
        default:
            return FVector::ZeroVector;
    }
}

FMatrix FMatrix::GetTransposed() const
{
    FMatrix Result;
    for (int32 I = 0; I < 4; ++I)
    {
        for (int32 J = 0; J < 4; ++J)
        {
            Result.M[I][J] = M[J][I];
        }
    }
    return Result;
}

FMatrix FMatrix::Inverse() const
{
    // Gauss-Jordan elimination with partial pivoting, in double precision; a singular matrix gives the identity.
    double A[4][8];
    for (int32 I = 0; I < 4; ++I)
    {
        for (int32 J = 0; J < 4; ++J)
        {
            A[I][J] = M[I][J];
            // The right half starts as the identity. Row steps that turn the left half into the
            // identity turn the right half into the inverse.
            A[I][J + 4] = I == J ? 1.0 : 0.0;
        }
    }
    for (int32 Col = 0; Col < 4; ++Col)
    {
        int32 Pivot = Col;
        for (int32 Row = Col + 1; Row < 4; ++Row)
        {
            // The largest remaining value becomes the pivot, which avoids dividing by a tiny
            // number and the rounding error that follows.
            if (std::fabs(A[Row][Col]) > std::fabs(A[Pivot][Col]))
            {
                Pivot = Row;
            }
        }
        if (std::fabs(A[Pivot][Col]) < 1e-12)
        {
            return Identity;
        }
        if (Pivot != Col)
        {
            for (int32 K = 0; K < 8; ++K)
            {
                std::swap(A[Pivot][K], A[Col][K]);
            }
        }
        // Taken before the loop, because the loop overwrites the pivot itself with 1.
        const double Inv = 1.0 / A[Col][Col];
        for (int32 K = 0; K < 8; ++K)
        {
            A[Col][K] *= Inv;
        }
        for (int32 Row = 0; Row < 4; ++Row)
        {
            if (Row != Col)
            {
                // Copied first for the same reason: the step at K == Col sets this entry to zero
                // while later columns still need it.
                const double Factor = A[Row][Col];
                for (int32 K = 0; K < 8; ++K)
                {
                    A[Row][K] -= Factor * A[Col][K];
                }
            }
        }
    }
    FMatrix Result;
    for (int32 I = 0; I < 4; ++I)
    {
        for (int32 J = 0; J < 4; ++J)
        {
            Result.M[I][J] = static_cast<float>(A[I][J + 4]);
        }
    }
    return Result;
}

FRotator FMatrix::Rotator() const
{
    const FVector XAxis = GetScaledAxis(EAxis::X);
    const FVector YAxis = GetScaledAxis(EAxis::Y);
    const FVector ZAxis = GetScaledAxis(EAxis::Z);
    FRotator Rotator(FMath::Atan2(XAxis.Z, FMath::Sqrt(FMath::Square(XAxis.X) + FMath::Square(XAxis.Y))) * RadToDeg,
                     FMath::Atan2(XAxis.Y, XAxis.X) * RadToDeg, 0.0f);
    // The Y axis of the same pitch and yaw with no roll. Measured against it, the real Y axis
    // gives the cosine of the roll and the real Z axis its sine. Pitch and yaw must therefore be
    // set before this line.
    const FVector SYAxis = FRotationMatrix(Rotator).GetScaledAxis(EAxis::Y);
    Rotator.Roll = FMath::Atan2(ZAxis | SYAxis, YAxis | SYAxis) * RadToDeg;
    return Rotator;
}

FRotationMatrix::FRotationMatrix(const FRotator& Rot)
{
    float SP, CP, SY, CY, SR, CR;
    FMath::SinCos(&SP, &CP, Rot.Pitch * DegToRad);
    FMath::SinCos(&SY, &CY, Rot.Yaw * DegToRad);
    FMath::SinCos(&SR, &CR, Rot.Roll * DegToRad);

    M[0][0] = CP * CY;
    M[0][1] = CP * SY;
    M[0][2] = SP;
    M[0][3] = 0.0f;

    M[1][0] = SR * SP * CY - CR * SY;
    M[1][1] = SR * SP * SY + CR * CY;
    M[1][2] = -SR * CP;
    M[1][3] = 0.0f;

    M[2][0] = -(CR * SP * CY + SR * SY);
    M[2][1] = CY * SR - CR * SP * SY;
    M[2][2] = CR * CP;
    M[2][3] = 0.0f;

    M[3][0] = 0.0f;
    M[3][1] = 0.0f;
    M[3][2] = 0.0f;
    M[3][3] = 1.0f;
}

FMatrix FRotationMatrix::MakeFromX(const FVector& XAxis)
{
    const FVector NewX = XAxis.GetSafeNormal();
    // Use the world up axis unless the direction is nearly vertical, where it would not span a plane with X.
    const FVector UpVector =
        FMath::Abs(NewX.Z) < (1.0f - KINDA_SMALL_NUMBER) ? FVector(0.0f, 0.0f, 1.0f) : FVector(1.0f, 0.0f, 0.0f);
    // Up cross X gives Y, and X cross Y gives Z; swapping either pair would mirror the frame. For
    // X = (1, 0, 0) the result is the identity axes. NewZ needs no normalizing, being the product
    // of two perpendicular unit vectors.
    const FVector NewY = (UpVector ^ NewX).GetSafeNormal();
    const FVector NewZ = NewX ^ NewY;
    return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FRotationTranslationMatrix::FRotationTranslationMatrix(const FRotator& Rot, const FVector& Origin)
{
    static_cast<FMatrix&>(*this) = FRotationMatrix(Rot);
    // FRotationMatrix leaves row 3 at zero translation, so the origin is simply written in. Points
    // are rotated first and then moved.
    M[3][0] = Origin.X;
    M[3][1] = Origin.Y;
    M[3][2] = Origin.Z;
}

// ----------------------------------------------------------------------------------------------------------------
// FTransform

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
    // Steps are undone in reverse order: translation, rotation, then scale. With a translation of
    // (10, 0, 0), no rotation and a scale of 2, the point (14, 0, 0) becomes 4 and then 2 on X.
    const FVector Unrotated = Rotation.UnrotateVector(V - Translation);
    // An axis scaled to zero has lost its coordinate, so 0 is returned for it instead of dividing
    // by zero.
    return FVector(Scale3D.X != 0.0f ? Unrotated.X / Scale3D.X : 0.0f, Scale3D.Y != 0.0f ? Unrotated.Y / Scale3D.Y : 0.0f,
                   Scale3D.Z != 0.0f ? Unrotated.Z / Scale3D.Z : 0.0f);
}

FVector FTransform::InverseTransformVector(const FVector& V) const
{
    const FVector Unrotated = Rotation.UnrotateVector(V);
    return FVector(Scale3D.X != 0.0f ? Unrotated.X / Scale3D.X : 0.0f, Scale3D.Y != 0.0f ? Unrotated.Y / Scale3D.Y : 0.0f,
                   Scale3D.Z != 0.0f ? Unrotated.Z / Scale3D.Z : 0.0f);
}

FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
    FTransform Result;
    const FQuat InverseOther = Other.Rotation.Inverse();
    // The right-hand rotation acts first, so Other.Rotation * Result.Rotation gives this rotation
    // back. Normalizing afterwards removes rounding drift from the product.
    Result.Rotation = InverseOther * Rotation;
    Result.Rotation.Normalize();
    Result.Translation = Other.InverseTransformPosition(Translation);
    Result.Scale3D = FVector(Other.Scale3D.X != 0.0f ? Scale3D.X / Other.Scale3D.X : 0.0f,
                             Other.Scale3D.Y != 0.0f ? Scale3D.Y / Other.Scale3D.Y : 0.0f,
                             Other.Scale3D.Z != 0.0f ? Scale3D.Z / Other.Scale3D.Z : 0.0f);
    return Result;
}

FMatrix FTransform::ToMatrixNoScale() const
{
    // The rotated unit axes become the rows, so TransformVector on the matrix agrees with
    // RotateVector on the quaternion.
    const FVector X = Rotation.RotateVector(FVector(1, 0, 0));
    const FVector Y = Rotation.RotateVector(FVector(0, 1, 0));
    const FVector Z = Rotation.RotateVector(FVector(0, 0, 1));
    return FMatrix(X, Y, Z, Translation);
}

// ----------------------------------------------------------------------------------------------------------------
// FColor

FString FColor::ToHex() const
{
    // Two digits per channel, zero-padded, with alpha last: 255, 128, 0, 255 gives FF8000FF.
    return FString::Printf(TEXT("%02X%02X%02X%02X"), R, G, B, A);
}
