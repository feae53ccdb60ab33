// The watchlist changes: create, rename, reorder and delete a watchlist, and list them for the management screen.
//
// Replies, as the callers decode them inside `APIClientResponseModel`: create `AddWatchlistResponseModel`,
// rename `RenameWatchlistResponseModel`, reorder and delete `EmptyResponseModel`, list
// `ManageWatchlistResponseModel`.
#pragma once

#include "platform/networking/APIRequestable.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vevirir {

class ManageWatchlistAPIRouter final : public networking::APIRequestable {
public:
  struct AddWatchlist {
    std::string watchlistName;
  };
  struct RenameWatchlist {
    std::int64_t watchlistId = 0;
    std::string watchlistName;
  };
  /// The watchlists in their new order.
  struct ReorderWatchlist {
    std::vector<std::int64_t> watchlistIDs;
  };
  struct DeleteWatchlist {
    std::int64_t watchlistId = 0;
  };
  struct GetAllWatchlist {};
  using Case = std::variant<AddWatchlist, RenameWatchlist, ReorderWatchlist, DeleteWatchlist, GetAllWatchlist>;

  explicit ManageWatchlistAPIRouter(Case value) : value_(std::move(value)) {}
  static ManageWatchlistAPIRouter addWatchlist(std::string watchlistName) {
    return ManageWatchlistAPIRouter(AddWatchlist{std::move(watchlistName)});
  }
  static ManageWatchlistAPIRouter renameWatchlist(std::int64_t watchlistId, std::string watchlistName) {
    return ManageWatchlistAPIRouter(RenameWatchlist{watchlistId, std::move(watchlistName)});
  }
  static ManageWatchlistAPIRouter reorderWatchlist(std::vector<std::int64_t> watchlistIDs) {
    return ManageWatchlistAPIRouter(ReorderWatchlist{std::move(watchlistIDs)});
  }
  static ManageWatchlistAPIRouter deleteWatchlist(std::int64_t watchlistId) {
    return ManageWatchlistAPIRouter(DeleteWatchlist{watchlistId});
  }
  static ManageWatchlistAPIRouter getAllWatchlist() { return ManageWatchlistAPIRouter(GetAllWatchlist{}); }

  const Case& value() const { return value_; }

  std::string endpoint() const override;
  /// Create, rename and reorder send their JSON body; list sends "verbose" = "0"; delete sends nothing.
  networking::APIRequestType requestType() const override;
  networking::HTTPMethod method() const override;
  /// The primary host of production, else the staging host (develop included), read on every call.
  std::string customHost() const override;

private:
  Case value_;
};

} // namespace vevirir
