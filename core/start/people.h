#pragma once

#include <string>
#include <string_view>
#include <vector>

// The made-up people a new plan borrows goals from: three per scorecard, each with six goals
// of the library and the topics those goals speak to.
namespace tovrika::start {

struct ExamplePerson {
  std::string id, scorecardId, name, blurb;
  std::vector<std::string> goalIds;  // library goal ids, in the order they are shown
  std::vector<std::string> tags;     // topic tags
};

const std::vector<ExamplePerson>& examplePeople();
// A scorecard's three, in table order.
std::vector<const ExamplePerson*> examplePeopleOf(std::string_view scorecardId);
const ExamplePerson* examplePerson(std::string_view id);

}  // namespace tovrika::start
