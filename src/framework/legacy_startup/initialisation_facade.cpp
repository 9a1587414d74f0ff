#include "framework/legacy_startup/initialisation_facade.h"

#include "framework/utility/collection_extensions.h"

namespace sandfin {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The dotted numbers that the name begins with, so that names sort as their lists do: "1.0" gives
/// the same as "1", and a name without a number gives none.
std::vector<double> NumberPrefix(const Ref<InitialisationObject>& object) {
  const std::string& name = object->Name();
  if (name.empty() || !IsDigit(name.front())) return {};
  std::vector<double> numbers = {0};
  for (const char c : name) {
    if (IsDigit(c)) {
      numbers.back() = numbers.back() * 10 + (c - '0');
    } else if (c == '.') {
      numbers.push_back(0);
    } else {
      break;
    }
  }
  while (numbers.size() > 1 && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

}  // namespace

void InitialisationFacade::Describe(Type<InitialisationFacade>& type) {
  type.Base<TervaneComponentSingleton>().Field("_orderByNumberPrefix",
                                               &InitialisationFacade::_orderByNumberPrefix);
}

void InitialisationFacade::addToQueue(Ref<InitialisationObject> obj) {
  if (!obj) return;
  if (ListExtensions::SafeAdd(_objects, obj) && _orderByNumberPrefix) OrderByNumberPrefix();
  if (!_jobManager) return;
  _jobManager->RegisterJob(obj, false);
  for (const auto& dependency : obj->_initDepends) _jobManager->AddDependency(obj, dependency);
  _jobManager->EnableJob(obj);
}

void InitialisationFacade::removeFromQueue(Ref<InitialisationObject> obj) {
  if (!obj) return;
  if (_jobManager) _jobManager->UnregisterJob(obj);
  ListExtensions::SafeRemove(_objects, obj);
}

void InitialisationFacade::OnInitialise() {
  TervaneComponentSingleton::OnInitialise();
  _jobManager.emplace(this);
  _jobManager->_pOnAllJobsFinished.Subscribe([this] { std::exchange(_pOnFinished, {}).Raise(); });
  _objects.clear();
}

void InitialisationFacade::OnFirstFrame() {
  _queueStartTime = Time::Now(Clock::Real);
  for (const Ref<Transform>& child : GetTransform().Children()) {
    addToQueue(child->GetComponent<InitialisationObject>());
  }
}

void InitialisationFacade::OnFrame() {
  if (_jobManager) _jobManager->Update();
}

void InitialisationFacade::OrderByNumberPrefix() {
  std::erase(_objects, Ref<InitialisationObject>());
  std::ranges::sort(_objects, {}, [](const auto& o) { return std::pair(NumberPrefix(o), o.Id()); });
  for (std::size_t i = 1; i < _objects.size(); ++i) {
    if (NumberPrefix(_objects[i - 1]).empty()) continue;
    ListExtensions::SafeAdd(_objects[i]->_initDepends, _objects[i - 1]);
  }
}

}  // namespace sandfin
