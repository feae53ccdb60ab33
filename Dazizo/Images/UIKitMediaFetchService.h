// The kit's one road to remote media: an image or raw bytes by absolute URL through the API client's media role,
// with one in-memory image cache shared by the whole process.
#pragma once

#include "platform/foundation/Data.h"
#include "platform/networking/APIClientExecutable.h"
#include "platform/rx/Observable.h"
#include "platform/ui/Image.h"

#include <memory>
#include <optional>
#include <string>

namespace dazizo {

/// What views and view models hold, so they can be handed another loader.
class UIKitMediaFetchServiceable {
public:
  virtual ~UIKitMediaFetchServiceable() = default;
  /// One optional image, then completion; never fails.
  virtual rx::Observable<std::optional<ui::Image>> fetchImage(const std::string& urlString,
                                                             bool isSessionTokenRequired, bool pickFromCache) const = 0;
  /// One optional block of bytes, then completion; never fails; no cache.
  virtual rx::Observable<std::optional<foundation::Data>> fetchData(const std::string& urlString,
                                                                   bool isSessionTokenRequired) const = 0;
};

class UIKitMediaFetchService : public UIKitMediaFetchServiceable {
public:
  /// A new API client on the shared URL session.
  static std::shared_ptr<networking::APIClientMediaFetchable> defaultAPIClient();

  explicit UIKitMediaFetchService(std::shared_ptr<networking::APIClientMediaFetchable> apiClient = defaultAPIClient());

  /// Cold: each subscription looks the URL string up in the shared cache (when `pickFromCache`) and otherwise
  /// fetches; a decoded image is cached under the string whatever `pickFromCache` was. Bytes that are missing or
  /// do not decode give one absent image. Disposing before the reply cancels the fetch. Elements arrive on the
  /// client's thread, a cache hit synchronously on the subscriber's.
  rx::Observable<std::optional<ui::Image>> fetchImage(const std::string& urlString, bool isSessionTokenRequired,
                                                     bool pickFromCache) const override;
  rx::Observable<std::optional<foundation::Data>> fetchData(const std::string& urlString,
                                                           bool isSessionTokenRequired) const override;

  const std::shared_ptr<networking::APIClientMediaFetchable>& apiClient() const { return apiClient_; }

private:
  std::shared_ptr<networking::APIClientMediaFetchable> apiClient_;
};

} // namespace dazizo
