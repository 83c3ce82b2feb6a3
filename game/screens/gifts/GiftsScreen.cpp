/*
 * Runs the gift screen, where the player opens boxes one after another and each gives an item
 * picked by a spinning reel. OnLoaded fills the reel and animates the first box in; the open
 * button or a completed ticket or ad then leads through StartCollecting to CollectItemRoutine.
 * That routine opens the box, spins, saves the item, flies it away, and either sets up the next
 * box or closes the screen. `_collectedItemsCount` against `_freeItemsCount` decides whether the
 * next box is free or paid. Tweens carry the screen's tag or the offer button's, so that Close and
 * destruction can kill them together.
 */
#include "game/screens/gifts/GiftsScreen.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/async/Routines.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/effects/Confetti.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/gifts/GiftBox.h"
#include "game/items/Stuff.h"
#include "game/items/library/ItemsLibrary.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "game/screens/ScreenMotion.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "game/screens/gifts/GiftsScreenItem.h"
#include "game/screens/gifts/GiftsScreenItemsReel.h"
#include "toolkit/vfx/Vfx.h"
#include "ui/animation/UiMotionExtensions.h"
#include "ui/controls/QuillButton.h"
#include "ui/services/analytics/AnalyticsHelper.h"

namespace stowly {
namespace {

constexpr float PopDuration = 0.4f;    // real seconds of every pop in and out
constexpr float ShadeDuration = 0.4f;  // real seconds
constexpr float PulseScale = 0.03f;    // of the paid offer's endless pulse
constexpr float PulseStep = 0.18f;     // real seconds
// With the 0.4 s pop, the pulse begins 1.4 s after the offer starts to appear.
constexpr float OfferPulseWait = 1.0f; // real seconds between the offer's pop and its pulse
constexpr float ResumeDelay = 0.2f;    // real seconds before the next box takes input
constexpr float AfterCollectWait = 0.1f;
constexpr float FlightScale = 2.0f;
constexpr float FlightGrow = 0.5f;
constexpr float FlightHold = 2.0f;
// Equals FlightGrow + FlightHold (0.5 + 2.0), so the item sets off just as it begins to shrink.
// Change the three together.
constexpr float FlightStart = 2.5f;
constexpr float FlightMove = 0.5f;
// The button slides in from 2.3 to 2.7 s, rests until 3.2 s and is out at 3.6 s, so it is in place
// when the item lands at 3.0 s.
constexpr float HomeButtonStart = 2.3f;
constexpr float HomeButtonMove = 0.4f;
constexpr float HomeButtonHold = 0.5f;
constexpr float HomeButtonInset = 40.0f;
// The source reported to analytics with a collected item: without or with the rewarded offer.
constexpr int FreeSource = 1;
constexpr int AdsSource = 2;

using Motion = ScreenMotion;

void SetInteractable(quillora::ui::QuillButton* button, bool interactable) {
    if (button != nullptr) {
        button->SetInteractable(interactable);
    }
}

engine::Tween MoveAnchored(engine::RectTransform& rect, const engine::Vector2& end, float duration) {
    // The tween reads and writes through a Ref, so a rectangle destroyed midway reads as zero and
    // is no longer written.
    const engine::Ref<engine::RectTransform> target(rect);
    return engine::Tweens::To(
        rect, [target] { return target ? target->AnchoredPosition() : engine::Vector2(); },
        [target](engine::Vector2 position) {
            if (target) {
                target->SetAnchoredPosition(position);
            }
        },
        end, duration);
}

// The candidates in order, the first uncollected one that the catalogue knows; null when there is none.
const ItemsLibrary::Entry* FindPredefinedItem(bool usePremiumItems) {
    const auto settings = GameSettings::Instance();
    const auto save = GameSaveData::Instance();
    const auto library = ItemsLibrary::Instance();
    if (settings == nullptr || save == nullptr || library == nullptr) {
        return nullptr;
    }
    std::vector<engine::Guid> candidates;
    if (usePremiumItems) {
        // Premium items go first, and the ordinary list follows without repeats. With premium A, B
        // and ordinary B, C the order is A, B, C; if A is collected, B is the one looked up.
        candidates = settings->PredefinedPremiumStuff();
    }
    for (const engine::Guid& guid : settings->PredefinedStuff()) {
        if (std::find(candidates.begin(), candidates.end(), guid) == candidates.end()) {
            candidates.push_back(guid);
        }
    }
    for (const engine::Guid& guid : candidates) {
        if (!save->CollectedStuff().contains(guid)) {
            // Only the first uncollected candidate counts, known to the catalogue or not.
            return library->GetStuff(guid);
        }
    }
    return nullptr;
}

} // namespace

void gifts::GiftsScreenInput::Describe(engine::TypeBuilder<GiftsScreenInput>& type) {
    type.Field("FreeItemsCount", &GiftsScreenInput::FreeItemsCount);
}

void GiftsScreen::Describe(engine::TypeBuilder<GiftsScreen>& type) {
    type.Base<Base>();
    type.Field("_shade", &GiftsScreen::_shade);
    type.Field("_caption", &GiftsScreen::_caption);
    type.Field("_description", &GiftsScreen::_description);
    type.Field("_reel", &GiftsScreen::_reel);
    type.Field("_itemsFrame", &GiftsScreen::_itemsFrame);
    type.Field("_giftBox1", &GiftsScreen::_giftBox1);
    type.Field("_giftBox2", &GiftsScreen::_giftBox2);
    type.Field("_giftBoxVfx", &GiftsScreen::_giftBoxVfx);
    type.Field("_rewardedVideoButton", &GiftsScreen::_rewardedVideoButton);
    type.Field("_homeButton", &GiftsScreen::_homeButton);
    type.Field("_openButton", &GiftsScreen::_openButton);
    type.Field("_closeButton", &GiftsScreen::_closeButton);
    type.Field("_confetti", &GiftsScreen::_confetti);
}

bool GiftsScreen::IsAvailable() {
    const auto library = ItemsLibrary::Instance();
    const auto save = GameSaveData::Instance();
    if (library == nullptr || save == nullptr) {
        return false;
    }
    const auto total = static_cast<long>(library->Stuff().size());
    // Signed counts keep the difference right even if more items are collected than the library
    // holds; unsigned ones would wrap to a huge number.
    const auto collected = static_cast<long>(save->CollectedStuff().size());
    // At least three uncollected items must remain: with 40 in the library, 37 collected still
    // passes and 38 does not.
    return total - collected > 2;
}

GiftsScreenItemsReel* GiftsScreen::Reel() const {
    return _reel.Get();
}

void GiftsScreen::HandleCreated() {
    Base::HandleCreated();
    if (TicketRewardedVideoButtonModule* module = _rewardedVideoButton.Get()) {
        module->SetAdsPlacement(RewardedPlacement);
        module->SetTicketPlacement(RewardedPlacement);
        module->TicketAdUseCompleted.Subscribe(*this, &GiftsScreen::OnTicketAdUseCompleted);
        // The offer stays hidden until ShowRewardedVideoButton activates it for a paid box.
        module->GetSceneObject().SetActive(false);
    }
    if (_openButton) {
        _openButton->OnClick.Subscribe(*this, &GiftsScreen::OnOpenButtonClicked);
    }
    if (_closeButton) {
        _closeButton->OnClick.Subscribe(*this, &GiftsScreen::OnCloseButtonClicked);
    }
    for (quillora::ui::QuillButton* button : {_closeButton.Get(), _homeButton.Get()}) {
        // Both start hidden: the close button first appears with the paid offer, the home button
        // only while an item flies.
        Motion::SetActive(button, false);
        ::stowly::SetInteractable(button, false);
    }
    if (_itemsFrame) {
        // Remembered because the frame is moved to z 0 while an item flies and has to return to
        // this depth.
        _frameDefaultZ = GetRectTransformZ(*_itemsFrame);
    }
    Motion::LiftForBanner({_rewardedVideoButton.Get(), _openButton.Get(), _closeButton.Get()}, BannerLift);
}

void GiftsScreen::OnLoaded(std::shared_ptr<Input> input) {
    // Without input, the count is the default of a fresh Input.
    _freeItemsCount = input != nullptr ? input->FreeItemsCount : Input{}.FreeItemsCount;
    // Premium items are offered from the start only when there is no free box.
    CreateItems(_freeItemsCount <= 0);
    Motion::SetActive(_reel.Get(), false);
    for (GiftBox* box : {_giftBox1.Get(), _giftBox2.Get()}) {
        if (box != nullptr) {
            box->SetVisible(false);
        }
    }
    AnimateIn();
    // Comes last, because `input` is moved away here.
    Base::OnLoaded(std::move(input));
}

void GiftsScreen::CreateItems(bool usePremiumItems) {
    GiftsScreenItemsReel* reel = _reel.Get();
    const auto library = ItemsLibrary::Instance();
    if (reel == nullptr || library == nullptr) {
        return;
    }
    const ItemsLibrary::Entry* predefined = FindPredefinedItem(usePremiumItems);
    // Leaves one place for the predefined item, which is added after the random ones.
    const int randomCount = predefined != nullptr ? DesiredItemsCount - 1 : DesiredItemsCount;
    // Owns the loaded templates until the reel is initialized, since `templates` holds only raw
    // pointers to them.
    std::vector<std::shared_ptr<const engine::Template>> kept;
    for (const ItemsLibrary::Entry* entry : library->GetRandomStuff(randomCount)) {
        if (auto item = entry->stuff.Load()) {
            kept.push_back(std::move(item));
        }
    }
    int stopIndex = -1;
    if (predefined != nullptr) {
        if (auto item = predefined->stuff.Load()) {
            // Taken from what really loaded, not from the number requested: if 7 random items
            // load, the predefined one is at index 7. The index stays -1 when there is none or it
            // fails to load.
            stopIndex = static_cast<int>(kept.size());
            kept.push_back(std::move(item));
        }
    }
    std::vector<const engine::Template*> templates;
    for (const auto& item : kept) {
        templates.push_back(item.get());
    }
    engine::Transform& transform = reel->GetTransform();
    const engine::Vector3 scale = transform.LocalScale();
    // The reel is filled at full scale and then given its former scale back. After a flight that
    // scale has y = 0, which would otherwise be in force while the items are laid out.
    transform.SetLocalScale(engine::Vector3::One());
    reel->Initialize(templates, stopIndex);
    transform.SetLocalScale(scale);
}

GiftBox* GiftsScreen::BoxOnShow() const {
    return _giftBox.Get();
}

void GiftsScreen::DoShow(engine::Transform& transform, float duration, float delay) {
    Motion::PopIn(transform, duration, delay, this);
}

void GiftsScreen::DoHide(engine::Transform& transform, float duration, float delay) {
    Motion::PopOut(transform, duration, delay, this);
}

// The offer's pop and pulse carry the module's own tag, so killing the screen's tag alone would
// leave them running.
void GiftsScreen::KillTweens() {
    engine::Tweens::Kill(Motion::TagOf(this));
    if (_rewardedVideoButton) {
        engine::Tweens::Kill(Motion::TagOf(_rewardedVideoButton.Get()));
    }
}

void GiftsScreen::AnimateIn() {
    if (engine::CanvasGroup* shade = _shade.Get()) {
        shade->SetAlpha(0.0f);
        Motion::Fade(*shade, 1.0f, ShadeDuration, engine::Ease::OutQuad).SetId(Motion::TagOf(this));
    }
    // Box one stands for free boxes and box two for paid ones; ShowBox makes the same choice in
    // later rounds.
    _giftBox = _freeItemsCount > 0 ? _giftBox1 : _giftBox2;
    if (GiftBox* box = _giftBox.Get()) {
        box->SetVisible(true);
        box->PlayIdle();
    }
    // Applies only while box one is on show. The callbacks are empty, so nothing waits for this
    // opening.
    if (GiftBox* spare = _giftBox2.Get(); spare != nullptr && spare != _giftBox.Get()) {
        spare->PlayOpen(false, {}, {});
    }
    constexpr float CaptionDelay = 0.05f;
    constexpr float StepDelay = 0.05f;
    float delay = CaptionDelay;
    for (engine::Component* part : std::initializer_list<engine::Component*>{_caption.Get(), _giftBox.Get(),
                                                                             _description.Get(), _openButton.Get()}) {
        if (part != nullptr) {
            DoShow(part->GetTransform(), PopDuration, delay);
        }
        // Advances even for a missing part, so the others keep their times: caption 0.05 s, box
        // 0.10 s, description 0.15 s, open button 0.20 s.
        delay += StepDelay;
    }
}

void GiftsScreen::OnOpenButtonClicked() {
    StartCollecting();
}

void GiftsScreen::OnTicketAdUseCompleted(bool isTicket, bool isWatched) {
    // Using a ticket is enough by itself; an ad counts only if it was watched. Otherwise nothing
    // changes and the offer stays up.
    if (isTicket || isWatched) {
        StartCollecting();
    }
}

void GiftsScreen::StartCollecting() {
    if (_opening || !Interactable()) {
        return;
    }
    // Set before the routine starts, so a second click cannot open the same box twice. The routine
    // clears it just before it returns control to the player or closes.
    _opening = true;
    engine::Routines::Start(*this, CollectItemRoutine());
}

void GiftsScreen::OnCloseButtonClicked() {
    Close();
}

// One whole round, from the click to the next box or the closing of the screen. The screen can be
// destroyed during any wait, so `self` is tested after each one, and members such as the reel are
// fetched again rather than trusted across it.
engine::Routine GiftsScreen::CollectItemRoutine() {
    const engine::Ref<GiftsScreen> self(*this);
    // Input stays off for the whole round and returns only once the next box is ready.
    SetInteractable(false);
    GiftsScreenItemsReel* reel = _reel.Get();
    // The first round uses the items made in OnLoaded; later rounds find the reel cleared and
    // refill it here. With one free box and one item collected, 1 >= 1 selects the premium list.
    if (reel != nullptr && reel->Count() == 0) {
        CreateItems(_collectedItemsCount >= _freeItemsCount);
    }
    if (_description) {
        DoHide(_description->GetTransform(), PopDuration, 0.05f);
    }
    if (Motion::IsActive(_openButton.Get())) {
        DoHide(_openButton->GetTransform(), PopDuration, 0.1f);
    }
    // Read before the offer is hidden, since its being active is what marks this box as paid; the
    // analytics source depends on it later.
    const bool bought = Motion::IsActive(_rewardedVideoButton.Get());
    if (bought) {
        HideRewardedVideoButton(0.1f);
    }

    // Shared with the callback, which may still be held by the box after this routine has ended.
    auto opened = std::make_shared<bool>(false);
    if (GiftBox* box = BoxOnShow()) {
        const engine::Ref<quillora::Vfx> vfx = _giftBoxVfx;
        box->PlayOpen(
            false,
            [vfx] {
                if (vfx) {
                    vfx->Play();
                }
            },
            [opened] { *opened = true; });
        const engine::Ref<GiftBox> shown(*box);
        // Also ends if the box is destroyed, as its finished callback might then never set the
        // flag.
        co_await engine::Routines::Until([opened, shown] { return *opened || !shown; });
        if (!self) {
            co_return;
        }
        if (GiftBox* still = BoxOnShow()) {
            still->SetVisible(false);
        }
    }

    reel = _reel.Get();
    // Without a reel or any items there is nothing to win, so the screen closes instead of waiting
    // on a spin.
    if (reel == nullptr || reel->Count() == 0) {
        _opening = false;
        Close();
        co_return;
    }
    reel->GetSceneObject().SetActive(true);
    // The previous flight squeezed the reel to zero height, so its scale is restored before the
    // spin.
    reel->GetTransform().SetLocalScale(engine::Vector3::One());
    co_await engine::Routines::Finish(reel->Spin());
    if (!self || !_reel) {
        co_return;
    }
    reel = _reel.Get();

    GiftsScreenItem* item = reel->GetCurrentItem();
    if (item != nullptr) {
        reel->DetachItem(*item);
        // Counts the opened box even if the item has no stuff to save, so the limit on boxes still
        // holds.
        ++_collectedItemsCount;
        Stuff* stuff = item->GetStuff();
        if (stuff != nullptr) {
            if (const auto save = GameSaveData::Instance()) {
                // Saved before the flight, so the item is kept even if the screen goes away during
                // the animation. The count sent to analytics therefore includes it.
                save->AddCollectedStuff(stuff->GetGuid());
                quillora::analytics::AnalyticsHelper::TrackCollectedItem(
                    Placement, stuff->AnalyticsId(), static_cast<int>(save->CollectedStuff().size()),
                    bought ? AdsSource : FreeSource);
            }
        }
        if (_itemsFrame) {
            SetRectTransformZ(*_itemsFrame, 0.0f);
        }
        const engine::Ref<GiftsScreenItem> flying(*item);
        // Waits for the home button's 3.6 s sequence, which outlasts the item's own 3.0 s of
        // scaling and moving, so the item can be destroyed afterwards.
        co_await engine::Routines::Finish(AnimateItemFlying(*item));
        if (!self) {
            co_return;
        }
        if (_itemsFrame) {
            SetRectTransformZ(*_itemsFrame, _frameDefaultZ);
        }
        if (flying) {
            // The item now hangs under the screen's root, so it is destroyed here by itself.
            engine::SceneObject::Destroy(flying->GetSceneObject());
        }
    }
    if (_reel) {
        // An empty reel is what makes the next round call CreateItems, with the list that suits
        // its box.
        _reel->Clear();
    }
    co_await engine::Routines::RealSeconds(AfterCollectWait);
    if (!self) {
        co_return;
    }

    const auto settings = GameSettings::Instance();
    // Without settings there are no paid boxes, so the screen closes once the free ones are used
    // up.
    const int boxesForAds = settings != nullptr ? settings->StuffBoxesForAds() : 0;
    // With 1 free box and 2 for ads, the screen goes on after the first and second item and closes
    // after the third. It also closes early when IsAvailable finds too few items left.
    if (IsAvailable() && _collectedItemsCount < _freeItemsCount + boxesForAds) {
        ShowBox();
        if (_description) {
            DoShow(_description->GetTransform(), PopDuration, 0.1f);
        }
        // A free box brings back the open button, a paid one the rewarded offer.
        if (_collectedItemsCount < _freeItemsCount) {
            Motion::SetActive(_openButton.Get(), true);
            if (_openButton) {
                DoShow(_openButton->GetTransform(), PopDuration, 0.15f);
            }
        } else {
            ShowRewardedVideoButton(0.15f);
        }
        co_await engine::Routines::RealSeconds(ResumeDelay);
        if (!self) {
            co_return;
        }
        // Cleared before input returns, or StartCollecting would ignore the first click.
        _opening = false;
        SetInteractable(true);
    } else {
        _opening = false;
        Close();
    }
}

// Starts the home button's slide, the item's growth and flight, and the reel's collapse side by
// side. Returns the button's sequence, the longest of them, for the caller to wait on.
engine::Tween GiftsScreen::AnimateItemFlying(GiftsScreenItem& item) {
    // The fallback target: without a home button the item shrinks where it is.
    engine::Vector3 endPoint = item.GetTransform().Position();
    engine::Sequence home = engine::Tweens::CreateSequence(*this);
    if (quillora::ui::QuillButton* button = _homeButton.Get()) {
        button->GetSceneObject().SetActive(true);
        auto& rect = *button->GetComponent<engine::RectTransform>();
        const float y = rect.AnchoredPosition().y;
        const float width = rect.GetRect().width;
        // Puts the button at its resting place for a moment, because the flight's end point is
        // worked out from there; it is then moved one width to the side, ready to slide in.
        rect.SetAnchoredPosition(engine::Vector2(0.0f, y));
        const engine::Transform* parent = rect.GetTransform().Parent();
        const engine::Vector3 local =
            rect.GetTransform().LocalPosition() + engine::Vector3(-HomeButtonInset, 0.0f, 0.0f);
        // The tween moves the item in world space, so the point beside the button is converted
        // from its parent's space.
        endPoint = parent != nullptr ? parent->TransformPoint(local) : local;
        rect.SetAnchoredPosition(engine::Vector2(width, y));
        home.AppendInterval(HomeButtonStart)
            .Append(MoveAnchored(rect, engine::Vector2(0.0f, y), HomeButtonMove).SetEase(engine::Ease::OutExpo))
            .AppendInterval(HomeButtonHold)
            .Append(MoveAnchored(rect, engine::Vector2(width, y), HomeButtonMove).SetEase(engine::Ease::OutExpo));
    } else {
        // Keeps the sequence at 3.6 s (2.3 + 2 × 0.4 + 0.5), so the caller waits equally long
        // without a button.
        home.AppendInterval(HomeButtonStart + 2.0f * HomeButtonMove + HomeButtonHold);
    }
    home.SetUnscaled(true).SetId(Motion::TagOf(this));

    // The picture leaves its cell for the screen's root, where it is drawn over everything else in the canvas.
    engine::Transform& transform = item.GetTransform();
    item.GetSceneObject().SetParent(&GetSceneObject(), true);

    if (Confetti* confetti = _confetti.Get()) {
        confetti->Show();
    }
    if (const auto library = FeedbacksLibrary::Instance()) {
        library->GiftProgressComplete().Play();
    }
    // Read after the change of parent, which can alter the local scale; the doubling is relative
    // to this value.
    const engine::Vector3 startScale = transform.LocalScale();
    // Doubles the item's size in 0.5 s, holds it for 2 s, then shrinks it to nothing in 0.5 s
    // while it moves to the end point.
    engine::Sequence scale = engine::Tweens::CreateSequence(*this);
    scale
        .Append(engine::TransformTweens::Scale(transform, startScale * FlightScale, FlightGrow)
                    .SetEase(engine::Ease::OutBack))
        .AppendInterval(FlightHold)
        .Append(engine::TransformTweens::Scale(transform, 0.0f, FlightGrow).SetEase(engine::Ease::InQuad));
    scale.SetUnscaled(true).SetId(Motion::TagOf(this));
    engine::TransformTweens::Move(transform, endPoint, FlightMove)
        .SetEase(engine::Ease::InSine)
        .SetDelay(FlightStart)
        .SetUnscaled(true)
        .SetId(Motion::TagOf(this));
    if (GiftsScreenItemsReel* reel = _reel.Get()) {
        engine::Transform& reelTransform = reel->GetTransform();
        const engine::Vector3 reelScale = reelTransform.LocalScale();
        // Only the height collapses; CollectItemRoutine sets the scale back to one before the next
        // spin.
        engine::TransformTweens::Scale(reelTransform, engine::Vector3(reelScale.x, 0.0f, reelScale.z), FlightGrow)
            .SetEase(engine::Ease::OutExpo)
            .SetUnscaled(true)
            .SetId(Motion::TagOf(this));
    }
    return home;
}

float GiftsScreen::GetRectTransformZ(const engine::RectTransform& rect) {
    return rect.GetTransform().LocalPosition().z;
}

void GiftsScreen::SetRectTransformZ(engine::RectTransform& rect, float z) {
    engine::Vector3 local = rect.GetTransform().LocalPosition();
    local.z = z;
    rect.GetTransform().SetLocalPosition(local);
}

void GiftsScreen::ShowBox() {
    _giftBox = _collectedItemsCount < _freeItemsCount ? _giftBox1 : _giftBox2;
    if (GiftBox* box = _giftBox.Get()) {
        // Later boxes appear at full size at once, without the pop-in of the first.
        box->GetTransform().SetLocalScale(engine::Vector3::One());
        box->SetVisible(true);
        box->PlayIdle();
    }
}

void GiftsScreen::ShowRewardedVideoButton(float delay) {
    TicketRewardedVideoButtonModule* module = _rewardedVideoButton.Get();
    if (module == nullptr) {
        return;
    }
    // Swapping the buttons and choosing between ticket and ad happen only when the offer was
    // hidden; an offer already active just pops again.
    if (!Motion::IsActive(module)) {
        Motion::SetActive(_openButton.Get(), false);
        module->GetSceneObject().SetActive(true);
        module->SetUseTickets(TicketRewardedVideoButtonModule::IsTicketAvailable());
        module->Initialize(RewardedPlacement, RewardedPlacement);
    }
    engine::Transform& transform = module->GetTransform();
    transform.SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    const engine::Ref<engine::Transform> target(transform);
    // Serves only as the tag's value and is never dereferenced, so it may outlive the module.
    const void* pulseTag = module;
    // Owned by and tagged with the module, so HideRewardedVideoButton can stop the offer without
    // touching the screen's other tweens.
    engine::Sequence offer = engine::Tweens::CreateSequence(*module);
    offer.Append(engine::TransformTweens::Scale(transform, 1.0f, PopDuration).SetEase(engine::Ease::OutBack))
        .AppendInterval(OfferPulseWait)
        .AppendCallback([target, pulseTag] {
            if (target) {
                // Gives the endless pulse an exact scale of one to swing around.
                target->SetLocalScale(engine::Vector3::One());
                quillora::UiMotionExtensions::AnimateBounceInfinite(*target, PulseScale, PulseStep)
                    .SetUnscaled(true)
                    .SetId(Motion::TagOf(pulseTag));
            }
        });
    offer.SetDelay(delay).SetUnscaled(true).SetId(Motion::TagOf(module));

    quillora::ui::QuillButton* close = _closeButton.Get();
    if (close == nullptr) {
        return;
    }
    // A close button already on show pops in with the offer; one still hidden is faded in below,
    // CloseButtonDelay later than the offer.
    if (Motion::IsActive(close)) {
        DoShow(close->GetTransform(), PopDuration, delay + 0.05f);
        return;
    }
    close->GetSceneObject().SetActive(true);
    close->GetTransform().SetLocalScale(engine::Vector3::One());
    close->SetAlpha(0.0f);
    // Takes no clicks until its fade starts, so it cannot be hit while still invisible and
    // waiting.
    close->SetInteractable(false);
    const engine::Ref<quillora::ui::QuillButton> closeRef(*close);
    Motion::Fade(*close, 1.0f, PopDuration, engine::Ease::OutQuad)
        .SetDelay(delay + CloseButtonDelay)
        .SetId(Motion::TagOf(this))
        .OnStart([closeRef] {
            if (closeRef) {
                closeRef->SetInteractable(true);
            }
        });
}

void GiftsScreen::HideRewardedVideoButton(float delay) {
    TicketRewardedVideoButtonModule* module = _rewardedVideoButton.Get();
    if (module == nullptr) {
        return;
    }
    // The pulse never ends by itself and would go on writing the scale during the pop-out, so it
    // is killed first.
    engine::Tweens::Kill(Motion::TagOf(module));
    DoHide(module->GetTransform(), PopDuration, delay);
    if (quillora::ui::QuillButton* close = _closeButton.Get(); Motion::IsActive(close)) {
        close->SetInteractable(false);
        DoHide(close->GetTransform(), PopDuration, delay + 0.05f);
    }
}

void GiftsScreen::Close(Output output) {
    // The close button, the back button and the end of a round can all lead here; only the first
    // call has effect.
    if (IsClosing()) {
        return;
    }
    ClosingStarted();
    // Must come before the hides below: they are new tweens on the same parts, and anything still
    // running would compete with them for the scale.
    KillTweens();
    for (engine::Component* part :
         std::initializer_list<engine::Component*>{_caption.Get(), _giftBox.Get(), _description.Get()}) {
        if (part != nullptr) {
            DoHide(part->GetTransform(), PopDuration, 0.0f);
        }
    }
    for (engine::Component* part :
         std::initializer_list<engine::Component*>{_rewardedVideoButton.Get(), _openButton.Get(), _closeButton.Get()}) {
        // Hides only those buttons that are on show; which ones they are depends on the round.
        if (Motion::IsActive(part)) {
            DoHide(part->GetTransform(), PopDuration, 0.0f);
        }
    }
    // The shade's 0.4 s matches the pop-out time of the parts above, which start with no delay.
    Motion::CloseAfterFade(*this, _shade.Get(), ShadeDuration, 0.0f, engine::Ease::InQuad, output);
}

// BackPressCloses is asked first, so it gets to see `args` even when the close button is not
// active.
void GiftsScreen::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    // A close button that is not shown takes no back press, whatever its state.
    if (Motion::BackPressCloses(args, Interactable(), _closeButton.Get()) && Motion::IsActive(_closeButton.Get())) {
        OnCloseButtonClicked();
    }
}

void GiftsScreen::HandleDestroyed() {
    // Stops both groups of tweens before the base class tears down, so none is left running for a
    // destroyed screen.
    KillTweens();
    Base::HandleDestroyed();
}

} // namespace stowly
