#pragma once
// The level-up sequence's animation events reach the active scene's controller through this.
namespace pirouelle {

class LevelUpHost {
public:
    virtual ~LevelUpHost() = default;
    virtual void PlayLightLevel() = 0;
    virtual void ChangeLevelStart() = 0;
    virtual void offPanelChengeLevel() = 0;
};

}  // namespace pirouelle
