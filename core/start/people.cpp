/*
 * Finds example people by scorecard or by id by scanning examplePeople and handing out pointers
 * into the vector it returns; an unknown id gives nullptr.
 */
#include "start/people.h"

namespace tovrika::start {

std::vector<const ExamplePerson*> examplePeopleOf(std::string_view scorecardId) {
  std::vector<const ExamplePerson*> found;
  for (const ExamplePerson& person : examplePeople()) {
    if (person.scorecardId == scorecardId) found.push_back(&person);
  }
  return found;
}

const ExamplePerson* examplePerson(std::string_view id) {
  for (const ExamplePerson& person : examplePeople()) {
    if (person.id == id) return &person;
  }
  return nullptr;
}

}  // namespace tovrika::start
