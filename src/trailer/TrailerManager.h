// The controller of the trailer's scene. It shows one trailer at a time, the player's or a friend's, in the one room,
// hands the pointer to the placement or the camera, and saves what the player has changed.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/trailer/CalculateTrailerScore.h"
#include "engine/scene/Child.h"
#include "state/account/FriendData.h"

class PhotoFrame;
class Placement;
class Trailer;
class TrailerBody;
class TrailerCamera;
class TrailerEffects;
class UserTrailerData;
class YarnReactions;
struct PointerInput;

enum class TrailerState { MY, VISIT, SCORE };

class TrailerManager : public Component {
public:
    TrailerManager();

    // The scene takes no input while either is set: by the screenshot mode's editors, and by the tutorial.
    static inline bool editMode = false;
    bool isLock = false;

    Child<TrailerCamera> mCamera;
    Child<Trailer> currentTrailer;
    Child<Placement> placement;
    Child<YarnReactions> reactions;
    Child<PhotoFrame> photoFrame;

    // The car index, the number of trailers, the last weekly score and the score as it stands.
    Event<int, int, int, int> onChangeTrailer;
    // With the car index, once the score effects have played.
    Event<const CalculateTrailerScore&, int> onScoreReadMore;

    int SelectedCarIdx() const { return currentCarIndex; }
    const CalculateTrailerScore& Score() const { return calculateTrailerScore; }
    const std::optional<FriendData>& GetFriendData() const { return friendData; }

    // The lobby's backdrop shows while the scene doesn't.
    void SetActiveCar(bool active);
    // Before the way back to the lobby.
    void Dispose();

    void LoadTrailerData();
    // When the friend's trailers can't be had, the scene stays as it is.
    void LoadTrailerData(const FriendData& host, std::function<void(bool isShown)> onEnd);
    void SelectTrailer(int carIndex, bool showEffect = false);
    void PrevTraielr() { Turn(-1); }
    void NextTrailer() { Turn(1); }

    void SetPlaceMode(bool value);
    // Gives every owned yarn the TrailerScore that the shown trailer would have with it; answers its own yarn's.
    int UpdateAllYarnScore();
    void SavePlace();
    void RevertAll();
    // Has the server put all furniture but the skins back into the stock.
    void ClearTrailer(Action onCleared);

    // These follow a purchase or a gift that the server has booked.
    void BuyTrailer(int carIndex, int colorIndex);
    void ChangeTrailerColor(int carIndex, int colorIndex);
    void ExpandTrailer(int carIndex);
    void SetCampingCarBackground(int index);
    void GiftEffect(int carIndex, bool showEffect);

private:
    // Changes the player's records, and the room with them if it shows those.
    static void ChangeRecords(const Ref<TrailerManager>& manager, const Action& change);

    void OnLoad() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Pressed(const PointerInput& input);
    void EndDrag();

    bool IsVisit() const { return trailerState == TrailerState::VISIT; }
    int TrailerCount() const;
    std::shared_ptr<UserTrailerData> CurrentTrailerData() const;
    void Turn(int step);
    void LoadTrailer(const TrailerLayout& layout);
    void UpdateScore(bool withSound);
    Routine StartScoreEffectPlay();

    Child<TrailerBody> body;
    Child<TrailerEffects> effects;
    Child<Node> backgroundRoot{this, "backgroundRoot"};

    TrailerState trailerState = TrailerState::MY;
    int currentCarIndex = -1;
    std::optional<int> backgroundIndex;
    std::optional<FriendData> friendData;
    std::vector<TrailerLayout> friendTrailerDatas;

    CalculateTrailerScore calculateTrailerScore;
    int currentScore = 0;
    Subscription scoreEffect;
    bool isPlaceMode = false;
    bool isFirst = false;  // it has been shown since it was last released
};
