// The customisation point shared by the JSON decoder and encoder, and the codings this module provides.
#pragma once

namespace foundation {

class Data;
class Decimal;
class JSONValue;
class SingleValueDecodingContainer;
class SingleValueEncodingContainer;

// Specialise for a type that cannot hold static decode / member encode functions (e.g. an enum class):
//   template <> struct foundation::JSONCoding<Side> {
//     static Side decode(SingleValueDecodingContainer&);
//     static void encode(SingleValueEncodingContainer&, const Side&);
//   };
template <class T>
struct JSONCoding;

// Data travels as base64 text.
template <>
struct JSONCoding<Data> {
  static Data decode(SingleValueDecodingContainer& c);
  static void encode(SingleValueEncodingContainer& c, const Data& value);
};
// A decimal travels as a JSON number, read from and written as its exact text.
template <>
struct JSONCoding<Decimal> {
  static Decimal decode(SingleValueDecodingContainer& c);
  static void encode(SingleValueEncodingContainer& c, const Decimal& value);
};
template <>
struct JSONCoding<JSONValue> {
  static JSONValue decode(SingleValueDecodingContainer& c);
  static void encode(SingleValueEncodingContainer& c, const JSONValue& value);
};

} // namespace foundation
