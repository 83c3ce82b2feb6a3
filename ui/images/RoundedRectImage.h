#pragma once

#include "ui/images/BaseSpriteImage.h"

namespace quillora::ui {

/// A rectangle with rounded corners built from one sprite: each corner square shows a quarter of the sprite (a round
/// sprite gives round corners), the edges stretch its middle row or column and the centre its middle. Each corner is
/// at most half the rectangle's width and height. While the corners are linked all of them take `Radius`.
class RoundedRectImage final : public BaseSpriteImage {
public:
    static constexpr float DefaultRadius = 40.0f;
    static constexpr int LeftBottom = 0;
    static constexpr int RightBottom = 1;
    static constexpr int RightTop = 2;
    static constexpr int LeftTop = 3;

    /// Stored under "_isCornersLinked", "_radius", "_leftBottomRadius", "_leftTopRadius", "_rigthTopRadius" and
    /// "_rightBottomRadius" (canvas units).
    static void Describe(engine::TypeBuilder<RoundedRectImage>& type);

    bool IsCornersLinked() const { return _isCornersLinked; }
    void SetIsCornersLinked(bool linked);
    /// The radius of every corner while linked. Negative values are taken as 0; the same value does nothing; the mesh
    /// changes only while the corners are linked.
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// One corner's own radius, as `SetRadius`, but the mesh changes only while the corners are not linked.
    void SetCornerRadius(int corner, float radius);
    /// `Radius` while linked; else the corner's own (0 left-bottom, 1 right-bottom, 2 right-top, 3 left-top; any
    /// other index `Radius`).
    float GetRadius(int corner) const;

protected:
    void PopulateMesh(engine::VertexHelper& mesh) override;

private:
    float* CornerField(int corner);

    bool _isCornersLinked = true;
    float _radius = DefaultRadius;
    float _leftBottomRadius = DefaultRadius;
    float _leftTopRadius = DefaultRadius;
    float _rigthTopRadius = DefaultRadius;
    float _rightBottomRadius = DefaultRadius;
};

} // namespace quillora::ui
