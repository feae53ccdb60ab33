// Paths and host names of the equity API. Routers take their endpoints from these families and pick a host of
// their role with `hostFor` (APIHosts.h). Hosts live under the reserved `.test` domain, so nothing reaches the
// public internet by accident; the URL session's host map sends them to the sandbox.
#pragma once

#include <string_view>

namespace vevirir {

struct APIConstants {
  struct ManageWatchlist {
    static constexpr std::string_view endpoint = "/marketwatch/api/v1/watchlist";
    static constexpr std::string_view reorderEndpoint = "/marketwatch/api/v1/watchlist/reorder";
  };
  struct ViewWatchlist {
    static constexpr std::string_view fetchStocksInWatchlist = "/marketwatch/api/v1/watchlist/%@/security";
    static constexpr std::string_view fetchWatchlists = "/marketwatch/api/v1/watchlist";
    static constexpr std::string_view recentlyViewed = "/data/v2/recent/viewed";
    static constexpr std::string_view marketMoverIndices = "/marketmovers/api/v1/config";
    static constexpr std::string_view marketMoverStockList = "/marketmovers/api/v1/%@";
  };
  struct Search {
    static constexpr std::string_view addStockToWatchlist = "/marketwatch/api/v1/watchlist/%d/security";
    static constexpr std::string_view removeStockFromWatchlist = "/marketwatch/api/v1/watchlist/%d/security/%@";
  };
  struct CompanyPage {
    static constexpr std::string_view peers = "/data/v1/peers";
    static constexpr std::string_view companyDetail = "/data/v2/zml-details";
    static constexpr std::string_view fundamental = "/data/v1/fundamentals";
    static constexpr std::string_view description = "/data/v1/desc";
    static constexpr std::string_view priceAlert = "/data/v1/get-price-alert";
  };
  struct PriceAlert {
    static constexpr std::string_view create = "/data/v1/price-alert";
    static constexpr std::string_view getAggrigatedList = "/data/v1/get-agg-price-alert";
    static constexpr std::string_view deletePriceAlert = "/data/v1/delete-price-alert";
  };
  struct HomePage {
    static constexpr std::string_view marketIndex = "/stocks/static/market-indices.json";
    static constexpr std::string_view marketIndexGraph = "/ssr-charts/price";
    static constexpr std::string_view marketMovers = "/marketmovers/api/v1/home";
    static constexpr std::string_view topIndices = "/stocks/static/header-indices.json";
    static constexpr std::string_view chartIndices = "/stocks/static/chart-indices.json";
  };
  struct Indices {
    static constexpr std::string_view gainersAndLosersList = "/marketmovers/api/v1/index/gainersandlosers/list";
    static constexpr std::string_view viewAll = "/data/v1/indices";
  };
  struct Charts {
    static constexpr std::string_view fetchIndicators = "/data/v1/equity-chart-indicators.json";
  };
  struct SIPs {
    static constexpr std::string_view upcoming = "/sip/instruction/api/v1/upcoming";
    static constexpr std::string_view upcomingByStock = "/sip/instruction/api/v1/view/%@";
    static constexpr std::string_view add = "/sip/instruction/api/v1/place";
    static constexpr std::string_view modify = "/sip/instruction/api/v1/modify";
    /// `delete` is a C++ keyword.
    static constexpr std::string_view delete_ = "/sip/instruction/api/v1/disable/sip";
  };
  struct ETF {
    static constexpr std::string_view etfList = "/data/v2/scrips-list";
    static constexpr std::string_view etfFilters = "/data/v2/etf-filters";
  };
  struct LedgerHistory {
    static constexpr std::string_view transactions = "/backoffice/ext/statements/v1/ledger/transactions";
  };
  struct Statements {
    static constexpr std::string_view tradeDates = "/backoffice/ext/statements/v2/trade/dates";
    static constexpr std::string_view monthlyGlobalStatements =
        "/backoffice/ext/statements/v1/monthlyGlobalStatements/send/email";
    static constexpr std::string_view ledgerStatements = "/backoffice/ext/statements/v1/ledger/email";
    static constexpr std::string_view weeklyStatements = "/backoffice/ext/statements/v2/weekly/historical/weeks";
    static constexpr std::string_view emailWeeklyStatment = "/backoffice/ext/statements/v2/weekly/send/email";
    static constexpr std::string_view monthlyStatementsLatestMonth =
        "/backoffice/ext/statements/v1/get/monthlystatement/latestmonth";
    static constexpr std::string_view pnlStatements = "/reports/pl/email/v2/email/p-nd-l/report";
  };
  struct EQKYC {
    static constexpr std::string_view optinSubmit = "/onboarding/v4/user/%lld/product/equity/journey/optin";
    static constexpr std::string_view termsAndCondition = "/onboarding/v1/user/%lld/product/EQUITY/journey/tnc";
    static constexpr std::string_view segmentSelect = "/onboarding/v1/user/%lld/journey/segment/select";
    static constexpr std::string_view saveDocument = "/kyc/v1/equity/user/%lld/subProduct/ALL/documents";
    static constexpr std::string_view eqBuckets = "/onboarding/v3/fe/user/%lld/product/EQUITY/investmentReadiness";
    static constexpr std::string_view userKycDetails = "/kyc/v1/equity/user/%lld";
    static constexpr std::string_view saveTradeExperience = "/kyc/v1/equity/user/%lld/personal";
    static constexpr std::string_view esignEligible =
        "/onboarding/v1/user/%lld/product/EQUITY/subProduct/CASH/esign/eligible";
    static constexpr std::string_view userKycError = "/onboarding/v1/user/%lld/product/EQUITY/all";
    static constexpr std::string_view userDefaultBank = "/zm/api/v1/onboarding/users/%lld/default-bank-account";
    static constexpr std::string_view bankChequeUpload = "/zm/api/v1/onboarding/users/%lld/bank/%lld/upload";
    static constexpr std::string_view getMobileStatus = "/pf-kyc/v1/communication/%lld/step/MOBILE/status";
    static constexpr std::string_view getEmailStatus = "/pf-kyc/v1/communication/%lld/step/EMAIL/status";
    static constexpr std::string_view updateCommunication = "/pf-kyc/v1/update/%lld/communication";
    static constexpr std::string_view confirmMobile = "/pf-kyc/v1/confirm/%lld/type/MOBILE/communication";
    static constexpr std::string_view confirmEmail = "/pf-kyc/v1/confirm/%lld/type/EMAIL/communication";
    static constexpr std::string_view storeOnboardingPlatform = "/onboarding/v1/fe/user/%lld/product/%@/platform";
  };
  struct FnOKYC {
    static constexpr std::string_view buckets =
        "/onboarding/v1/fe/user/%lld/product/EQUITY/subProduct/FO/buckets/journey";
    static constexpr std::string_view optInData = "/data/v1/fno.json";
    static constexpr std::string_view holdingStatement = "/kyc/v1/equity/user/%lld/holdingStatement";
    static constexpr std::string_view incomeType = "/kyc/v1/equity/proofOfIncomeTypes";
    static constexpr std::string_view uploadIncomeDocument = "/kyc/v1/equity/user/%lld/subProduct/FO/documents";
    static constexpr std::string_view userFnOKycError = "/onboarding/v1/user/%lld/product/EQUITY/subProduct/FO/steps";
  };
  struct Subscription {
    static constexpr std::string_view subscriptionPlanList = "/subscription/v2/plan/list";
    static constexpr std::string_view subscriptionPlanDetail = "/subscription/v2/plan/%@";
    static constexpr std::string_view changePlan = "/subscription/v2/change-plan";
  };
  struct UserProfile {
    static constexpr std::string_view userDetails = "/zm/api/v1/users/%lld";
    static constexpr std::string_view eqProfile = "/backoffice/user/v1/aof/%lld";
    static constexpr std::string_view personalDetails = "/kyc/v1/user-detail/%lld";
  };
  struct ManageCommunications {
    static constexpr std::string_view submitModificationDetails = "/pf-kyc/v1/modify/%lld/submit";
    static constexpr std::string_view getModificationDetails = "/pf-kyc/v1/modify/%lld/status";
    struct BaseUrl {
      /// The platform host of pre-production; only the communications calls use it.
      static constexpr std::string_view preprod = "platform-preprod.duduv.test";
    };
  };
  struct Orders {
    static constexpr std::string_view margin = "/margin/calculator/api/v1/order";
    struct Place {
      static constexpr std::string_view marketStatus = "/exchange/mkt/v2/status";
      static constexpr std::string_view regular = "/order/txn/v1/place/regular";
      static constexpr std::string_view bracket = "/order/txn/v1/place/bracket";
      static constexpr std::string_view cover = "/order/txn/v1/place/cover";
    };
    struct Modify {
      static constexpr std::string_view regular = "/order/txn/v1/modify/regular";
      static constexpr std::string_view bracket = "/order/txn/v1/modify/bracket";
      static constexpr std::string_view cover = "/order/txn/v1/modify/cover";
    };
    struct View {
      static constexpr std::string_view orderbook = "/order/info/v1/orderbook";
      static constexpr std::string_view tradeDetails = "/order/info/v1/tradedetails";
      static constexpr std::string_view pastOrdersTradeDetails = "/order/info/past/v1/tradedetails";
    };
  };
  struct PastOrders {
    static constexpr std::string_view viewAll = "/order/info/past/v1/search";
  };
  struct Portfolio {
    struct Positions {
      static constexpr std::string_view orderHistoryUrl = "/order/info/v1/positiondetails";
    };
  };

  /// Pages of the product's public web site, the same in every environment.
  struct MenuConstants {
    static constexpr std::string_view brokerageCalculator = "https://www.duduv.test/stocks/brokerage-calculator";
    static constexpr std::string_view pricing = "https://www.duduv.test/stocks/pricing";
  };

  /// The host table: one bare host name per role and environment.
  struct EQProductionBaseURLs {
    static constexpr std::string_view platformProductionBaseURL = "platform.duduv.test";
    static constexpr std::string_view webProductionBaseURL = "www.duduv.test";
    static constexpr std::string_view primaryProductionBaseURL = "equity.duduv.test";
    static constexpr std::string_view orderProductionBaseURL = "order.duduv.test";
  };
  struct EQStagingBaseURLs {
    static constexpr std::string_view platformStagingBaseURL = "platform-staging.duduv.test";
    static constexpr std::string_view webStagingBaseURL = "web-staging.duduv.test";
    static constexpr std::string_view primaryStagingBaseURL = "equity-staging.duduv.test";
    static constexpr std::string_view orderStagingBaseURL = "order-staging.duduv.test";
  };
  struct BaseURLs {
    struct Develop {
      static constexpr std::string_view platform = "platform-develop.duduv.test";
      static constexpr std::string_view web = "web-develop.duduv.test";
      static constexpr std::string_view primary = "equity-develop.duduv.test";
      static constexpr std::string_view order = "order-develop.duduv.test";
    };
  };
  /// Static JSON and PDF files; one host for every environment.
  static constexpr std::string_view staticBaseUrl = "static.duduv.test";
};

} // namespace vevirir
