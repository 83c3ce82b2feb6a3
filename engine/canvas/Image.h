#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/ILayoutElement.h"
#include "engine/core/math/Rect.h"

namespace engine {

class ISprite;

/// How an image fills its rectangle with its sprite.
enum class ImageType {
    Simple = 0, // the whole sprite stretched (or fitted, with `PreserveAspect`)
    Sliced = 1, // nine-slice: the border stays at its size, edges and centre stretch
    Filled = 3, // a part of the sprite, by `FillMethod` and `FillAmount`
};

/// Which part of the sprite a filled image shows.
enum class FillMethod {
    Horizontal = 0, // from the left (origin 0) or the right (origin 1)
    Vertical = 1,   // from the bottom (origin 0) or the top (origin 1)
    Radial360 = 4,  // a sweep around the centre, starting at the bottom (0), right (1), top (2) or left (3)
};

/// A sprite drawn in the rectangle, tinted by the colour; plain colour without a sprite. Its preferred layout size
/// is the sprite's size in canvas units (texels over the sprite's pixels per unit, times `ReferencePixelsPerUnit`).
class Image : public Graphic, public ILayoutElement {
public:
    static void Describe(TypeBuilder<Image>& type);

    /// Texels per canvas unit that a sprite of 100 pixels per unit is drawn at.
    static constexpr float ReferencePixelsPerUnit = 100.0f;

    const ISprite* Sprite() const { return _sprite; }
    /// The sprite must outlive the image or be replaced first.
    void SetSprite(const ISprite* sprite);
    ImageType Type() const { return _type; }
    void SetType(ImageType type);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);
    /// Sliced images: whether the centre is drawn.
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    /// 0 to 1; clamped.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value);

    /// Sets the rectangle's size to the sprite's preferred size.
    void SetNativeSize();

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override { return 0.0f; }
    float MinHeight() const override { return 0.0f; }
    float FlexibleWidth() const override { return -1.0f; }
    float FlexibleHeight() const override { return -1.0f; }

protected:
    void PopulateMesh(VertexHelper& mesh) override;
    const ICanvasTexture* OwnTexture() const override;

private:
    Rect DrawingRect() const;
    float UnitsPerTexel() const;
    void PopulateSimple(VertexHelper& mesh, const Rect& rect) const;
    void PopulateSliced(VertexHelper& mesh, const Rect& rect) const;
    void PopulateLinearFill(VertexHelper& mesh, const Rect& rect) const;
    void PopulateRadialFill(VertexHelper& mesh, const Rect& rect) const;

    const ISprite* _sprite = nullptr;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
};

void DescribeEnum(EnumBuilder<ImageType>& type);
void DescribeEnum(EnumBuilder<FillMethod>& type);

} // namespace engine
