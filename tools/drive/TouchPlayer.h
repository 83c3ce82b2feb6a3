#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class SceneObject;
class Selectable;
} // namespace engine

namespace stowly {
class Stuff;
class Box;
class SnapResult;
class AbstractTargetPlace;
class AbstractShelf;
} // namespace stowly

namespace stowly::city {
class CityScreen;
}

namespace nookwise::drive {

/// Plays the running game towards a goal as a player would: it reads the scene to decide where to touch, and changes
/// the game through touches alone (finger 0, in pixels from the bottom left), one frame at a time. It never calls
/// game code that alters state; the searches it borrows from the game (where an item may go) only read.
class TouchPlayer {
public:
    /// Runs one frame of the game; the player injects its touches before each.
    using FrameRunner = std::function<void()>;

    /// How a play ended: `reached`, or the thing it was stuck on (in words), after `frames` frames.
    struct Outcome {
        bool reached = false;
        std::string stuckOn;
        long frames = 0;
    };

    /// Goals the player knows; others are refused before anything is touched.
    enum class Goal { Stage, Level, City, Order, Home };
    static std::optional<Goal> ParseGoal(std::string_view name);

    explicit TouchPlayer(FrameRunner runFrame) : _runFrame(std::move(runFrame)) {}

    /// Plays until `goal` holds, or until nothing it does moves the game on for a long while. `Level` is reached
    /// when a result screen shows that was not showing already when the play began; `City` when the city takes
    /// orders; `Order` when a level runs that was not running when the play began; `Home` when the home shows,
    /// settled, with nothing left that the save's stars and gems can buy.
    Outcome Play(Goal goal);

private:
    struct StartMark;

    bool Reached(Goal goal, const StartMark& start);
    /// One move of the player; false when it found nothing to do that it has not already tried too often.
    bool Act(Goal goal);
    /// Taps the first reachable button under `root` that is no ticket or advert offer; false when there is none.
    bool TapPlainButtonUnder(const engine::SceneObject& root);
    /// Where a tap reaches `button` now; when a movable panel of the developer console covers it (the frame-time
    /// meter), the panel is first dragged to the other half of the screen, as a developer would.
    std::optional<engine::Vector2> ReachOrUncover(const engine::Selectable& button);
    /// Closes an offer popup that stands over the room.
    bool DismissOffer();
    /// Closes a card of the advertising stand-in that waits for the player (the rate prompt, the privacy text)
    /// without its action (TouchPlayerCards.cpp).
    bool DeclineWaitingCard();
    bool TapResultScreenButton();
    /// Opens the free gift boxes and, once it may, declines the paid one (TouchPlayerGifts.cpp).
    bool TapGiftsScreenButton();
    bool TapHudButton();
    bool PlaceAnItem();
    bool OpenABox();
    /// Taps a closed door that keeps `target`'s place locked (a cupboard door, a drawer); false when none does
    /// (TouchPlayerPlaces.cpp).
    bool OpenDoorsBefore(const stowly::SnapResult& target);
    /// Taps a closed door that keeps one of the item's listed places locked, for an item that finds no spot with
    /// them shut; false when none does (TouchPlayerPlaces.cpp).
    bool OpenDoorsToPlaceFor(const stowly::Stuff& stuff);
    /// Taps the first closed door of `shelf` that may still be tried and can be seen still; false when none.
    bool TapAClosedDoor(const stowly::AbstractShelf& shelf);
    // Stages beyond box emptying (TouchPlayerStages.cpp) --------------------------------------------------------
    /// Keeps the first variant in the open variant panel.
    bool ChooseAVariant();
    /// Taps a shown pin (brush, tick, trash, tape).
    bool TapAPin();
    /// Adds what those stages have reached to the progress marks.
    void AppendStageProgress(std::vector<long>& marks) const;
    /// Taps the button of another room that still has a box to open or an item to place (TouchPlayerRooms.cpp).
    bool TapARoomButton();
    // The city (TouchPlayerCity.cpp) -------------------------------------------------------------------------
    /// Taps through the first visit's conversation while a message shows.
    bool AdvanceIntroduction();
    /// Taps the pin of an order, rooms never finished first and among them a VIP one first; false while a popup or the
    /// introduction shows.
    bool TapAnOrderPin();
    /// Drags the map so that the pin of an order comes towards the middle of the screen.
    bool DragTheMapTowardsAnOrder(const stowly::city::CityScreen& city);
    /// Accepts the order in the open start-level popup with its plain start button; a VIP card, which opens only
    /// for a ticket or an advert, is closed instead.
    bool AcceptTheOrder();
    /// Whether the city shows, done with its introduction and popups and with the home closed, with an order pin that
    /// takes taps.
    bool CityTakesOrders();
    /// Taps the home button while the city's hint points at it and holds the map still.
    bool FollowTheHomeHint();
    /// In the home on the way to the city: taps through its conversations and tutorials, then taps its close button.
    bool LeaveTheHome();
    /// Adds what the city shows to the progress marks.
    void AppendCityProgress(std::vector<long>& marks) const;

    // The home (TouchPlayerHome.cpp) -------------------------------------------------------------------------
    /// Whether the home has stayed settled for a while with nothing left that it can afford.
    bool HomeIsDone();
    /// Taps the city's home button while the home is away.
    bool EnterTheHome();
    bool AdvanceHomeConversation();
    /// Taps through the stars tutorial: each tap finishes an item, the last one closes it.
    bool CloseStarsTutorial();
    bool DismissShadedHint();
    /// In the open skin shop, buys the first look that the gems pay for while the object has none; else closes it.
    bool BuyALook();
    /// Taps the pin of the next object when the save can pay for it.
    bool TapAHomePin();
    /// While a room's clearing runs, packs the old things into their box and taps its tape and the old furniture's
    /// trash pins.
    bool ClearTheOldStuff();
    /// Opens the house's gift box and puts each collected gift it hands out in a free place.
    bool UnpackTheGifts();
    /// The home's moves, most urgent first.
    bool ActInTheHome();
    /// Adds what the home shows to the progress marks.
    void AppendHomeProgress(std::vector<long>& marks) const;

    /// Moves a placed item off one of the places where `stuff` belongs to another valid place of its own, so that
    /// `stuff`, which finds no free spot, may find one; false when no such move is left to try.
    bool MakeRoomFor(stowly::Stuff& stuff);

    /// Carries `stuff` towards `target` with the finger and lets go once the item shows itself there, else on the
    /// first valid place that showed on the way (never on `leaving`, the place it is being moved off), or after
    /// nudging around it for a while. False when the item could not be picked up.
    bool Carry(stowly::Stuff& stuff, const stowly::SnapResult& target, const stowly::AbstractTargetPlace* leaving);
    /// Moves the finger in widening rings around where it is until the dragged item shows itself on `target`, and
    /// back to the first valid place seen when it never does; true when a valid place shows. `finger` follows the
    /// finger.
    bool NudgeOntoTarget(stowly::Stuff& stuff, const stowly::SnapResult& target,
                         const stowly::AbstractTargetPlace* leaving, engine::Vector2& finger);

    /// Waits (up to a second) until the screen point that `where` gives stops moving: the camera settling, a box
    /// landing, an item rising. Returns the last point, or none when it left the screen.
    std::optional<engine::Vector2> WhenStill(const std::function<std::optional<engine::Vector3>()>& where);

    void Tap(const engine::Vector2& point);
    void Frames(int count);

    /// Whether `thing` may be tried once more; counts the try.
    bool TryOnce(const std::string& thing, int allowed);
    /// What the game has reached so far, compared after each move to tell progress from a touch that did nothing.
    std::vector<long> Progress() const;

    FrameRunner _runFrame;
    long _frames = 0;
    std::string _lastDoing;
    /// Tries of each thing (by path) since the game last moved on.
    std::map<std::string, int> _tries;
    bool _resultWasAway = false;
    /// Frames in a row that the city has been ready to take orders.
    long _cityReadyFrames = 0;
    /// Frames in a row that the home has been settled with nothing left to buy.
    long _homeDoneFrames = 0;
};

} // namespace nookwise::drive
