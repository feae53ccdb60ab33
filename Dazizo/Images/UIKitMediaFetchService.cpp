#include "Dazizo/Images/UIKitMediaFetchService.h"

#include "platform/foundation/Mutex.h"
#include "platform/networking/APIClient.h"
#include "platform/ui/ImageCoding.h"

#include <unordered_map>

namespace dazizo {

namespace {

/// The process-wide image cache, keyed by the URL string exactly as callers pass it. It has no limits and
/// nothing in the kit evicts from it.
class ImageCache {
public:
  static ImageCache& shared() {
    static ImageCache cache;
    return cache;
  }
  std::optional<ui::Image> object(const std::string& key) {
    foundation::LockGuard lock(mutex_);
    const auto found = images_.find(key);
    if (found == images_.end()) {
      return std::nullopt;
    }
    return found->second;
  }
  void setObject(const std::string& key, const ui::Image& image) {
    foundation::LockGuard lock(mutex_);
    images_.insert_or_assign(key, image);
  }

private:
  foundation::Mutex mutex_;
  std::unordered_map<std::string, ui::Image> images_ DUDUV_GUARDED_BY(mutex_);
};

/// A plain GET of a complete address, with the session's credentials only when asked.
class UIKitMediaRequest : public networking::APIRequestable {
public:
  UIKitMediaRequest(const std::string& urlString, bool isSessionTokenRequired)
      : custom_(networking::APIRequestCustom{foundation::URL::fromString(urlString), isSessionTokenRequired}) {}

  std::string endpoint() const override { return ""; }
  networking::APIRequestType requestType() const override { return networking::APIRequestType::plain(); }
  networking::HTTPMethod method() const override { return networking::HTTPMethod::get; }
  std::optional<networking::APIRequestCustom> custom() const override { return custom_; }

private:
  networking::APIRequestCustom custom_;
};

/// Fetches the bytes once for `observer`, hands them to `deliver`, and cancels the fetch on disposal.
template <class T, class Deliver>
rx::Disposable fetch(networking::APIClientMediaFetchable& client, const std::string& urlString,
                     bool isSessionTokenRequired, const rx::Observer<T>& observer, Deliver deliver) {
  const UIKitMediaRequest request(urlString, isSessionTokenRequired);
  auto task = client.fetchMedia(request, [observer, deliver](networking::MediaResult result) {
    deliver(observer, std::move(result.data));
    observer.onCompleted();
  });
  return rx::Disposable::create([task] {
    if (task) {
      task->cancel();
    }
  });
}

} // namespace

std::shared_ptr<networking::APIClientMediaFetchable> UIKitMediaFetchService::defaultAPIClient() {
  return std::make_shared<networking::APIClient>(networking::APIClient::sharedURLSession(),
                                                 std::make_shared<networking::NetworkingHelper>());
}

UIKitMediaFetchService::UIKitMediaFetchService(std::shared_ptr<networking::APIClientMediaFetchable> apiClient)
    : apiClient_(std::move(apiClient)) {}

rx::Observable<std::optional<ui::Image>> UIKitMediaFetchService::fetchImage(const std::string& urlString,
                                                                           bool isSessionTokenRequired,
                                                                           bool pickFromCache) const {
  using Element = std::optional<ui::Image>;
  auto client = apiClient_;
  return rx::Observable<Element>::create(
      [client, urlString, isSessionTokenRequired, pickFromCache](const rx::Observer<Element>& observer) {
        if (pickFromCache) {
          if (auto cached = ImageCache::shared().object(urlString)) {
            observer.onNext(cached);
            observer.onCompleted();
            return rx::Disposable::empty();
          }
        }
        return fetch(*client, urlString, isSessionTokenRequired, observer,
                     [urlString](const rx::Observer<Element>& o, std::optional<foundation::Data> data) {
                       Element image;
                       if (data) {
                         image = ui::imageFromData(data->span());
                       }
                       if (image) {
                         ImageCache::shared().setObject(urlString, *image);
                       }
                       o.onNext(image);
                     });
      });
}

rx::Observable<std::optional<foundation::Data>> UIKitMediaFetchService::fetchData(const std::string& urlString,
                                                                                 bool isSessionTokenRequired) const {
  using Element = std::optional<foundation::Data>;
  auto client = apiClient_;
  return rx::Observable<Element>::create([client, urlString, isSessionTokenRequired](const rx::Observer<Element>& observer) {
    return fetch(*client, urlString, isSessionTokenRequired, observer,
                 [](const rx::Observer<Element>& o, Element data) { o.onNext(data); });
  });
}

} // namespace dazizo
