#pragma once

#include <map>

#include "game/data/region_data.h"
#include "game/level/level_singleton.h"

namespace sandfin {

class Checkpoint;
class FeedbackPlayer;
class FishingBoat;
class LevelStage;
class Net;
class PickupSpawner;
class Player;
class Prey;
class Volume;

/// Runs a level: sets it up from the front end's selection, leads it through its states and applies
/// its rules to what the level's objects report. Each group below has a .cpp file of its own.
class GameManager : public LevelSingleton<GameManager> {
 public:
  static constexpr const char* DEBUG_LOG_PREFIX = "[GameManager] ";
  static constexpr const char* RESOURCES_PLAY_FROM_GAME_SCENE = "PlayFromGameScene";
  static constexpr int MAX_SPEED_BOOSTS = 3;

  static void Describe(Type<GameManager>& type);

  static inline eGameState _pGameState = eGameState::NULL_;

  /// Halts this class, the prey and the net. Overlays and lessons set it.
  static inline bool _pIsPaused = false;
  static inline bool _pIsTimedLevel = false;
  static inline bool _pHasPreyInRange = false;

  static inline Event<> _OnInitialised;

  /// Raised before the new state's handler runs.
  static inline Event<eGameState> _OnGameStateChanged;
  static inline Event<eLevelObjectiveType> _OnObjectiveComplete;
  static inline Event<float> _OnPlayerHealthChanged;

  /// Whether the level's set-up has finished.
  static bool _pIsInitialized() { return _isInitialized; }
  static bool _pIsFtueLevel();
  static bool IsPlaying() { return _pGameState == eGameState::STAGE_PLAY; }

  /// The shark, from the set-up to the end of the level.
  static Ref<Player> _pPlayer() { return _player; }
  static const std::vector<Ref<Prey>>& AllPrey() { return _allPrey; }

  const std::shared_ptr<LevelData>& _pLevelData() const { return _levelData; }
  Ref<Transform> _pPreyEscapePoint() const { return _preyEscapePoint; }
  bool _pIsOutOfTime() const { return _levelTime <= 0; }
  float _pPreyAddedTime() const { return _preyAddedTime; }
  std::string GetLevelTimeFormatted() const;

  // States.

  /// A handler may switch again; subscribers still see every state in order.
  void SwitchState(eGameState state);
  void OnPlayerGameOverSequenceComplete();
  void OnCorrectQAAnswer(const std::string& questionId);
  void OnWrongAnswer(const std::string& questionId);

  /// Shows the closing comic or a call to action, and then goes to the front end.
  Task<> OnShownLevelCompleteScreen();

  Ref<LevelStage> _pCurrentStage() const { return _currentStage; }
  int _pCurrentStageIndex() const { return _currentStageIndex; }
  int _pNumStages() const { return static_cast<int>(_stages.size()); }

  bool _pIsSettingsQuit = false;

  // Health and hazards.

  float _pHealth() const { return _health; }
  float _pMaxHealth() const { return _maxHealth; }
  void DeductHealth(float amount);
  void AddHealth(float amount);
  void OnPlayerCollideWithTrap(eTrapType type);
  void OnSmashTrash();
  int _pNumTrashPilesSmashed() const { return _numTrashPilesSmashed; }

  /// The sweeping net has the shark.
  void OnCatchPlayer();
  void OnPlayerCaughtOnHook(Ref<FishingBoat> boat);
  void OnQTEResult(eQteAccuracy accuracy);

  // Speed boosts.

  int _pNumSpeedBoosts() const { return _numSpeedBoosts; }
  int _pNumSpeedBoostsUsed() const { return _numSpeedBoostsUsed; }

  /// Whether a boost is running; false outside a level.
  static bool _pHasSpeedBoost() { return _pExists() && _pInstance()->_speedBoostTimer > 0; }
  bool CanUseSpeedBoost() const;
  bool CanAddSpeedBoost() const { return _numSpeedBoosts < MAX_SPEED_BOOSTS; }

  /// The caller has asked `CanUseSpeedBoost`.
  void OnSpeedBoostPressed();
  void OnSpeedBoostFinished();

  /// Sends a token to the button, which calls `AddSpeedBoost` when it lands.
  void OnSpeedBoostCollected();
  void AddSpeedBoost();
  void DeductSpeedBoost();
  void ConfigureSpeedBoostForFtue(int count);

  // The hunt.

  static void OnAttackBtnPressed();
  static Ref<Prey> GetClosestPreyInAttackRange();
  bool IsLineOfSightClear(const Transform& prey) const;
  void OnPreyCollected(eFishType fish);
  int _pNumFishCollected() const { return _numFishCollected; }

  // Objectives and stars. Only the first listed objective of a type counts.

  const std::vector<LevelObjective>& _pLevelObjectives() const { return _levelObjectives; }
  void TryCompleteObjective(eLevelObjectiveType type);
  void TryCompleteObjectiveCollectSticker(eFishType fish);
  bool IsObjectiveComplete(eLevelObjectiveType type) const;
  int GetObjectiveProgress(eLevelObjectiveType type) const;
  void CompleteAllObjectives_Debug();
  int _pStarRating() const { return _starRating; }

  // Pickups.

  void OnPickupMollusc(Vec3 position);
  void OnCollectedLetter(char32_t letter);
  const std::u32string& _pCollectedLetters() const { return _collectedLetters; }
  bool IsAllLettersCollected() const;
  void CollectAllLetters_Debug() { _collectedLetters = _letters.value_or(U""); }

  // The net's cycle. The tutorial level has a pause flag of its own.

  static bool _pIsNetPaused() { return _pIsFtueLevel() ? _isNetPausedForFtueLevel : _isNetPaused; }
  static void _pIsNetPaused(bool isPaused) { _isNetPaused = isPaused; }
  static void SetNetPausedForFtue(bool isPaused) { _isNetPausedForFtueLevel = isPaused; }
  void SwitchNetState(eNetState state);
  eNetState _pNetState() const { return _netState; }
  Ref<Net> _pNet() const { return _net; }
  Vec3 _pNetSpawnPosition() const { return _netSpawnPosition; }

  // The endless mode.

  void OnEnterCheckpoint(Ref<Checkpoint> checkpoint);
  int _pPindrelScore() const { return _pindrelScore; }
  int _pPindrelScoreMultiplier() const { return _pindrelScoreMultiplier; }
  float _pComboBarFill() const { return _comboBarFill; }

 private:
  /// A level as analytics events name it.
  struct ReportedLevel {
    eMapRegion region;
    int number;
  };

  static bool IsEndless();
  ReportedLevel Reported() const;

  void OnCreate() override;
  void OnInitialise() override { SetUpLevel(); }
  void OnFrame() override;
  void OnDestroy() override;
  Task<> SetUpLevel();
  void SetUpCreatures();
  void SetUpCampaignLevel();
  void FindLevelData();
  void SetUpFog();
  void UpdateLevelClock();

  Routine PlayOpeningCutscene();
  void OnStageStart();
  void OnStagePlay();
  void OnStageComplete();
  void OnLevelComplete();
  void OnGameOver();
  void OnRevive();
  void OnQuit();
  Ref<Transform> CurrentExit() const;
  void ReportLevelEnded(ReportedLevel level, const std::string& levelType, int stars) const;

  void ReleaseHook();
  void UpdateSpeedBoost();
  void UpdateAttackRangeCheck();

  const LevelObjective* FindObjective(eLevelObjectiveType type) const;
  void AnnounceObjective(eLevelObjectiveType type);
  void CalculateStarRating();

  void InitialiseAndSpawnLetters();
  void SpawnMolluscPickups();
  void SpawnSpeedBoostPickups();
  void SpawnPickups(Ref<SceneObject> pickupTemplate, ePickupType type, Vec2Int minMax);
  Ref<SceneObject> TrySpawnPickup(Ref<SceneObject> pickupTemplate, ePickupType type);

  void InitializeNet() { _isNetPausedForFtueLevel = _pIsFtueLevel(); }
  void UpdateNet();
  void WaitForNet();
  void ShowDangerZone();
  void SendNet();

  void InitialisePindrel();
  Routine OnPindrelStart();
  void UpdateCheckpoints();
  void UpdateComboBar();
  void OnPindrelFinish() const;

  static inline bool _isInitialized = false;
  static inline Ref<Player> _player;
  static inline std::vector<Ref<Prey>> _allPrey;
  static inline bool _isNetPaused = false;
  static inline bool _isNetPausedForFtueLevel = true;

  int _numStartSpeedBoosts = 2;
  float _speedBoostTime = 3;
  Ref<Transform> _preyEscapePoint;  ///< Where fleeing prey, and the shark after a win, swim to.
  Ref<Volume> _fogOfWarVolume;
  Ref<SceneObject> _fogOfWarManager;
  Ref<SceneObject> _preyVisionPfx;
  LayerMask _obstacleMask;
  Ref<FeedbackPlayer> _onBoostFeedback;
  Ref<SceneObject> _netDangerZone;
  Ref<SceneObject> _netWarningLeft;
  Ref<SceneObject> _netWarningRight;
  Ref<Net> _net;

  std::shared_ptr<RegionData> _regionData;  ///< Both are none in the endless mode.
  std::shared_ptr<LevelData> _levelData;
  std::vector<Ref<LevelStage>> _stages;
  int _currentStageIndex = 0;
  Ref<LevelStage> _currentStage;
  float _levelTime = 0;  ///< Seconds left.
  float _preyAddedTime = 0;

  float _health = 0;
  float _maxHealth = 0;
  eTrapType _trapType = eTrapType::TRASH_PILE;  ///< What last hit or caught the shark.
  Ref<FishingBoat> _boat;                       ///< Whose hook holds the shark.
  bool _hasPlayerBeenCaughtOnHookOnce = false;
  int _numSpeedBoosts = 0;
  float _speedBoostTimer = 0;

  std::vector<LevelObjective> _levelObjectives;
  std::map<eLevelObjectiveType, int> _objectiveProgress;
  int _numCompletedObjectives = 0;
  bool _hasShownObjectives = false;
  int _starRating = 0;
  int _numTrashPilesSmashed = 0;
  int _numSpeedBoostsUsed = 0;
  int _numFishCollected = 0;

  std::optional<std::u32string> _letters;
  std::u32string _collectedLetters;
  std::vector<Ref<PickupSpawner>> _pickupSpawners;
  std::vector<Ref<PickupSpawner>> _pickupSpawnersForced;

  eNetState _netState = eNetState::WAITING;
  float _netTimer = 0;
  Vec3 _netSpawnPosition{0};
  Vec3 _netTargetPosition{0};
  bool _hasDoneSpawnedFirstNet = false;

  std::vector<Ref<Checkpoint>> _checkpoints;
  std::vector<Ref<Checkpoint>> _activeCheckpoints;
  int _pindrelScore = 0;
  int _pindrelScoreMultiplier = 0;
  float _comboBarFill = 0;
};

}  // namespace sandfin
