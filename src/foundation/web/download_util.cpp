/*
 * Downloads files one at a time and tells the caller whether the file is in place. The three
 * public calls differ in the type they give and meet in Request, which answers at once for a file
 * already cached and otherwise queues. listLoad is both the queue and the sign of a running
 * coDownload, so the moment of each push and pop matters. FileHandler is a thin layer over the
 * file functions.
 */
#include "foundation/web/download_util.h"

#include "foundation/web/image_loader.h"
#include "platform/net/web.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace vormeg::sdk {
namespace {

using engine::LogInfo;

const bool kRegistered = engine::Register<DownLoadUtil>();

constexpr std::size_t kShortestPath = 3;

}  // namespace

void DownLoadUtil::downloadText(const std::string& url, const std::string& path, onDownloadFile cb) {
  LogInfo("vormsdk: downloadText={}", url);
  Request({url, path, kText, std::move(cb)});
}

void DownLoadUtil::downloadImg(const std::string& url, const std::string& path, onDownloadFile cb) {
  LogInfo("vormsdk: downloadImg={}", url);
  Request({url, path, kImage, std::move(cb)});
}

void DownLoadUtil::downloadData(const std::string& url, const std::string& path, onDownloadFile cb) {
  LogInfo("vormsdk: downloadData={}", url);
  Request({url, path, kData, std::move(cb)});
}

void DownLoadUtil::Request(Object4DownloadUtil request) {
  // Without an instance the request ends here and its callback is not called.
  if (!Instance()) return;
  // A path under three characters counts as not given, and the file gets a name in the cache
  // folder made from its address and type. Only such files are looked for first; with a path
  // given, the file is downloaded again each time.
  if (request.path.size() < kShortestPath) {
    request.path = pathCache() + "/" + ImageLoader::url2nameData(request.url, request.typeData);
    // Runs the callback before the public call returns, unlike a download.
    if (FileHandler::isExist(request.path)) return engine::Call(request.cb, kInPlace);
  }
  Instance()->doDownloadData(std::move(request));
}

void DownLoadUtil::doDownloadData(Object4DownloadUtil request) {
  listLoad.push_back(std::move(request));
  // A length of one means that the list was empty and no routine is running; otherwise the running
  // one will get to this request.
  if (listLoad.size() == 1) {
    StartRoutine(coDownload());
  } else {
    LogInfo("vormsdk: DownLoadUtil-doDownloadData: pending");
  }
}

engine::Routine DownLoadUtil::coDownload() {
  // The request stays at the front until its callback has returned. Popping it earlier would let a
  // callback that asks for another file find the list empty and start a second routine.
  for (; !listLoad.empty(); listLoad.pop_front()) {
    const Object4DownloadUtil& request = listLoad.front();
    LogInfo("vormsdk: DownLoadUtil={}, type={}", request.url, request.typeData);
    const engine::WebCall call(engine::WebRequest::Get(request.url));
    while (!call.done()) co_await engine::NextFrame();
    if (!call.reply().ok) LogInfo("vormsdk: DownLoadUtil err={}", call.reply().error);
    // Save runs only after a good reply, so a failed download leaves an existing file at the path
    // as it was.
    const int state = call.reply().ok && Save(request, call.reply().body) ? kInPlace : kFailed;
    // An exception escaping from a callback would end the routine with the list still filled, and
    // no later request would start a new one.
    engine::Guarded("vormsdk: download callback", [&] { engine::Call(request.cb, state); });
  }
}

bool DownLoadUtil::Save(const Object4DownloadUtil& request, const std::string& body) {
  checkDirecCache();
  try {
    engine::files::Write(engine::data_folder::PathNow(request.path), body);  // the folder may have gone since
    LogInfo("vormsdk: DownLoadUtil done 1");
    return true;
  } catch (const std::runtime_error& error) {
    LogInfo("vormsdk: DownLoadUtil err write file err={}", request.typeData);
    LogInfo("vormsdk: DownLoadUtil err write file err={}", error.what());
    return false;
  }
}

std::string DownLoadUtil::pathCache() { return engine::data_folder::PathOf("caches"); }

// A failure is only logged, so the write that follows decides the outcome.
void DownLoadUtil::checkDirecCache() {
  try {
    engine::files::CreateFolder(pathCache());
  } catch (const std::runtime_error& error) {
    engine::LogWarning("vormsdk: ex={}", error.what());
  }
}

std::string FileHandler::readBytes(const std::string& path) {
  LogInfo("vormsdk: readBytes path={}", path);
  return engine::files::Read(path);
}

void FileHandler::writeBytes(const std::string& path, std::string_view data) {
  LogInfo("vormsdk: writeBytes path={}", path);
  engine::files::Write(path, data);
}

bool FileHandler::isExist(const std::string& path) { return engine::files::Exists(path); }
void FileHandler::Delete(const std::string& path) { engine::files::Remove(path); }

}  // namespace vormeg::sdk
