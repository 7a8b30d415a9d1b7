#pragma once
// Items whose screens still fall short of lint's floors at some screen shape: text under 20 px, touch areas under a
// finger, texts that run into each other or off their card, apparatus cut by the stage's edge, panels that take
// longer than 0.3 s to ease in. Their play-throughs skip the lint of every screen they reach, and the every-item
// check expects each of them still to fail, so an item mended and not taken off the list fails that check too.
#include <algorithm>
#include <iterator>
#include <string_view>

namespace explore {

inline constexpr std::string_view kScreensFallingShort[] = {
    "AcGenerator",
    "BarMagnetField",
    "CommunicationModes",
    "ComputerArithmetic",
    "DatabaseDesignProcess",
    "DevelopmentLifeCycleOrder",
    "DevelopmentLifeCycleSubmit",
    "ElectricFieldLines",
    "EnglishCrossword",
    "EquilibriumOfTorques",
    "FallingOperators",
    "FamilyWords",
    "FaradaysLaw",
    "HamdMatching",
    "ImpactAndNonImpactPrinters",
    "LogicGateSwitches",
    "MemoryHierarchy",
    "NetworkLayersOrder",
    "NetworkTopologyBuilder",
    "NewtonsCannon",
    "OperatorPrecedence",
    "PoemClawSorter",
    "ProjectileMotion",
    "PunctuationSnake",
    "PushLoadedBox",
    "ReadingFillInTheBlanks",
    "RelationalAndLogicalOperators",
    "TorricelliWaterTank",
    "TransistorFlow",
    "TugOfWar",
    "TypesOfFiles",
    "TypesOfVirus",
    "UrduCrossword",
    "VectorAddition",
};

inline bool ScreensFallShort(std::string_view key) {
  return std::find(std::begin(kScreensFallingShort), std::end(kScreensFallingShort), key) !=
         std::end(kScreensFallingShort);
}

}  // namespace explore
