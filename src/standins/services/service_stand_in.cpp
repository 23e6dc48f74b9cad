#include "standins/services/service_stand_in.h"

#include <cstdio>
#include <fstream>

#include "platform/core/random.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<StandInToast>();

constexpr float kAnswerSeconds = 0.02f;
constexpr std::streamoff kLargestEventFile = 256 << 10;

}  // namespace

void ServiceStandIn::Later(engine::Action answer) {
  CallLater("Answer", kAnswerSeconds, std::move(answer), engine::Clock::kReal);
}

void ServiceStandIn::Record(std::string_view service, std::string_view name, const engine::Json& parameters) {
  const std::string path = engine::data_folder::PathOf("events.jsonl");
  std::ofstream file(path, std::ios::app);
  file << engine::Json::Object({{"service", service}, {"name", name}, {"parameters", parameters}}).Dump() << std::endl;
  // After an append the write position equals the file size, so the line that reaches 256 * 1024 =
  // 262144 bytes still belongs to the file being renamed.
  if (file.tellp() >= kLargestEventFile)
    std::rename(path.c_str(), engine::data_folder::PathOf("events.old.jsonl").c_str());
}

void ServiceStandIn::Toast(std::string message) const {
  object().GetInChildren<StandInToast>()->Show(std::move(message));
}

std::string ServiceStandIn::RandomHex(int digits) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  while (std::ssize(text) < digits) text += kDigits[engine::Random::Cosmetic().Next() % kDigits.size()];
  return text;
}

void StandInToast::Describe(engine::Fields& fields) {
  fields("banner", banner)("message", message)("seconds", seconds);
}

void StandInToast::Show(std::string text) {
  waiting.push_back(std::move(text));
  // Only the push onto an empty queue starts the routine. A message stays at the front while it is
  // on screen, so a Show during that time finds two entries and leaves the new one to the running
  // loop.
  if (waiting.size() == 1) StartRoutine(ShowWaiting());
}

engine::Routine StandInToast::ShowWaiting() {
  for (; !waiting.empty(); waiting.pop_front()) {
    message->SetText(waiting.front());
    banner->SetActive(true);
    co_await engine::RealSeconds(seconds);
    banner->SetActive(false);
  }
}

}  // namespace quillmar
