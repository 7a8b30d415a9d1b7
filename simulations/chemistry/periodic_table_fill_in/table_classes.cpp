/*
 * Turns an element and a level into a class id, a colour and the sentences shown after a drop.
 * ClassId and ClassesOf must number the classes alike: both add one to the enum value for block,
 * family and nature, and both use the period number as it stands. ClassColor searches the list
 * that ClassesOf builds, and the two verdict functions word the same element fields that ClassId
 * reads. Nothing here keeps state, so the calls may come in any order.
 */
#include "simulations/chemistry/periodic_table_fill_in/table_classes.h"

namespace PlayTable {

namespace el = explore::elements;

namespace {

// Entry i colours the class whose enum value is i, so the order here must follow the enum's own.
const char* const kBlockColors[] = {"#FCA5A5", "#FDE047", "#93C5FD", "#86EFAC"};
const char* const kFamilyColors[] = {"#FCA5A5", "#FDBA74", "#93C5FD", "#F0ABFC", "#C4B5FD",
                                     "#CBD5E1", "#D6B483", "#86EFAC", "#FDE047", "#67E8F9"};
const char* const kNatureColors[] = {"#93C5FD", "#86EFAC", "#FDE047"};
// Indexed by period minus one: period 1 takes the first colour and period 7 the last. There must
// be at least el::kPeriods entries.
const char* const kPeriodColors[] = {"#FCA5A5", "#FDBA74", "#FDE047", "#86EFAC", "#67E8F9", "#93C5FD", "#C4B5FD"};

// These counts bound the loops in ClassesOf, which use each i both as an enum value and as a
// colour index, so they must agree with the enums and with the arrays above.
constexpr int kBlocks = 4;
constexpr int kFamilies = 10;
constexpr int kNatures = 3;

// One of a family, as a sentence says it.
const char* OneOf(el::Family family) {
  switch (family) {
    case el::Family::kAlkaliMetal:
      return "an alkali metal";
    case el::Family::kAlkalineEarthMetal:
      return "an alkaline earth metal";
    case el::Family::kTransitionMetal:
      return "a transition metal";
    case el::Family::kLanthanide:
      return "a lanthanide";
    case el::Family::kActinide:
      return "an actinide";
    case el::Family::kPostTransitionMetal:
      return "a post-transition metal";
    case el::Family::kMetalloid:
      return "a metalloid";
    case el::Family::kNonmetal:
      return "a nonmetal";
    case el::Family::kHalogen:
      return "a halogen";
    case el::Family::kNobleGas:
      return "a noble gas";
  }
  // With no default case, a compiler that checks enum switches can point out an unhandled family.
  return "";
}

const char* OneOf(el::Nature nature) {
  switch (nature) {
    case el::Nature::kMetal:
      return "a metal";
    case el::Nature::kNonmetal:
      return "a nonmetal";
    case el::Nature::kMetalloid:
      return "a metalloid";
  }
  return "";
}

std::string Named(const el::Element& e) { return std::string(e.name) + " (" + std::string(e.symbol) + ")"; }

}  // namespace

std::string LevelName(Level level) {
  switch (level) {
    case Level::kBlock:
      return "Block";
    case Level::kFamily:
      return "Family";
    case Level::kNature:
      return "Nature";
    case Level::kPeriod:
      return "Period";
  }
  return "";
}

std::string LevelWord(Level level) {
  std::string word = LevelName(level);
  word[0] = static_cast<char>(word[0] - 'A' + 'a');
  return word;
}

// The added one keeps 0 free to mean no class: an enum value of 0 gives id 1.
int ClassId(const el::Element& element, Level level) {
  switch (level) {
    case Level::kBlock:
      return static_cast<int>(element.block) + 1;
    case Level::kFamily:
      return static_cast<int>(element.family) + 1;
    case Level::kNature:
      return static_cast<int>(element.nature) + 1;
    case Level::kPeriod:
      // Periods already count from 1, so nothing is added: uranium, in period 7, gets id 7.
      return element.period;
  }
  return 0;
}

std::vector<ElementClass> ClassesOf(Level level) {
  std::vector<ElementClass> classes;
  switch (level) {
    case Level::kBlock:
      for (int i = 0; i < kBlocks; ++i)
        classes.push_back({i + 1, std::string(el::BlockName(static_cast<el::Block>(i))), kBlockColors[i]});
      break;
    case Level::kFamily:
      for (int i = 0; i < kFamilies; ++i)
        classes.push_back({i + 1, std::string(el::FamilyName(static_cast<el::Family>(i))), kFamilyColors[i]});
      break;
    case Level::kNature:
      for (int i = 0; i < kNatures; ++i)
        classes.push_back({i + 1, std::string(el::NatureName(static_cast<el::Nature>(i))), kNatureColors[i]});
      break;
    case Level::kPeriod:
      // Runs from 1 because the period number is itself the id, hence the p - 1 for the colour.
      for (int p = 1; p <= el::kPeriods; ++p)
        classes.push_back({p, "Period " + std::to_string(p), kPeriodColors[p - 1]});
      break;
  }
  return classes;
}

// Builds the level's list afresh on each call. The returned pointer outlives that list because it
// points to a string literal. An id outside the level gives white: natures run from 1 to 3, so id
// 4 finds nothing.
const char* ClassColor(Level level, int id) {
  for (const ElementClass& c : ClassesOf(level))
    if (c.id == id) return c.color;
  return "#FFFFFF";
}

bool DrawnPale(const el::Element& element, Level level) { return level == Level::kNature && element.NaturePredicted(); }

std::string RightText(const el::Element& e, Level level) {
  switch (level) {
    case Level::kBlock:
      return Named(e) + " is in the " + std::string(el::BlockName(e.block)) + ".";
    case Level::kFamily:
      return Named(e) + " is " + OneOf(e.family) + ".";
    case Level::kNature:
      // The parentheses are needed: + binds tighter than ?:, so without them the joined string
      // would become the condition.
      return Named(e) + (e.NaturePredicted() ? " is predicted to be " : " is ") + OneOf(e.nature) + ".";
    case Level::kPeriod:
      return Named(e) + " is in period " + std::to_string(e.period) + ".";
  }
  return "";
}

// Takes the element of the cell, not of the dragged tile, so the message doesn't give away the
// tile's own class.
std::string WrongText(const el::Element& cell, Level level) {
  switch (level) {
    case Level::kBlock:
      return "Not there: that cell is in the " + std::string(el::BlockName(cell.block)) + ".";
    case Level::kFamily:
      // The first literal is made a std::string because OneOf returns a plain pointer, and two
      // pointers can't be added.
      return std::string("Not there: that cell holds ") + OneOf(cell.family) + ".";
    case Level::kNature:
      return std::string("Not there: that cell holds ") + OneOf(cell.nature) + ".";
    case Level::kPeriod:
      return "Not there: that cell is in period " + std::to_string(cell.period) + ".";
  }
  return "";
}

}  // namespace PlayTable
