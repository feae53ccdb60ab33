#include "Vevirir/EQKYC/EQKYCBucketsResponseModel.h"

#include "platform/foundation/JSONDecoder.h"

namespace vevirir {

AdditionalDataResponse AdditionalDataResponse::decode(foundation::KeyedDecodingContainer& c) {
  return {c.decodeIfPresent<std::int64_t>("planId")};
}

EQBucketStep EQBucketStep::decode(foundation::KeyedDecodingContainer& c) {
  EQBucketStep step;
  step.code = c.decodeIfPresent<std::string>("code");
  step.status = c.decodeIfPresent<std::string>("status");
  step.additionalData = c.decodeIfPresent<AdditionalDataResponse>("additionalData");
  return step;
}

EQKYCBucket EQKYCBucket::decode(foundation::KeyedDecodingContainer& c) {
  EQKYCBucket bucket;
  bucket.code = c.decodeIfPresent<std::string>("code");
  bucket.status = c.decodeIfPresent<std::string>("status");
  bucket.steps = c.decodeIfPresent<std::vector<EQBucketStep>>("steps");
  return bucket;
}

BucketWiseSubproductIR BucketWiseSubproductIR::decode(foundation::KeyedDecodingContainer& c) {
  BucketWiseSubproductIR ir;
  ir.irStatus = c.decodeIfPresent<std::string>("irStatus");
  ir.readinessDate = c.decodeIfPresent<double>("readinessDate");
  ir.subProduct = c.decodeIfPresent<std::string>("subProduct");
  ir.buckets = c.decodeIfPresent<std::vector<EQKYCBucket>>("buckets");
  return ir;
}

EQKYCBucketsResponseModel EQKYCBucketsResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  EQKYCBucketsResponseModel model;
  model.isCrossOnboarding = c.decodeIfPresent<bool>("isCrossOnboarding");
  model.isPaymentPending = c.decodeIfPresent<bool>("isPaymentPending");
  model.bucketWiseSubproductIR = c.decodeIfPresent<std::vector<BucketWiseSubproductIR>>("bucketWiseSubproductIR");
  return model;
}

} // namespace vevirir
