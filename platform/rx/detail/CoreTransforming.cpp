// Operators that change, drop or add elements of one source.
#include "platform/rx/detail/Core.h"

#include "platform/rx/detail/CoreSupport.h"

#include <utility>

namespace rx::detail {

namespace {

/// Passes error and completion on to `out`; next is the subclass's.
class ForwardingSink : public Sink {
public:
  explicit ForwardingSink(SinkPtr out) : out_(std::move(out)) {}

protected:
  void error(std::exception_ptr e) override { out_->onError(std::move(e)); }
  void completed() override { out_->onCompleted(); }
  SinkPtr out_;
};

class MapSink final : public ForwardingSink {
public:
  MapSink(SinkPtr out, ClosurePtr fn, MapThunk thunk)
      : ForwardingSink(std::move(out)), fn_(std::move(fn)), thunk_(thunk) {}

protected:
  void next(const void* v) override { thunk_(fn_ ? fn_->get() : nullptr, v, *out_); }

private:
  ClosurePtr fn_;
  MapThunk thunk_;
};

class FilterSink final : public ForwardingSink {
public:
  FilterSink(SinkPtr out, ClosurePtr fn, PredicateThunk thunk)
      : ForwardingSink(std::move(out)), fn_(std::move(fn)), thunk_(thunk) {}

protected:
  void next(const void* v) override {
    bool pass;
    try {
      pass = thunk_(fn_ ? fn_->get() : nullptr, v);
    } catch (...) {
      out_->onError(std::current_exception());
      return;
    }
    if (pass)
      out_->onNext(v);
  }

private:
  ClosurePtr fn_;
  PredicateThunk thunk_;
};

} // namespace

SourcePtr mapSource(SourcePtr src, ClosurePtr fn, MapThunk thunk) {
  return source([src, fn, thunk](const SinkPtr& o) { return src->subscribe(std::make_shared<MapSink>(o, fn, thunk)); });
}

SourcePtr filterSource(SourcePtr src, ClosurePtr fn, PredicateThunk thunk) {
  return source(
      [src, fn, thunk](const SinkPtr& o) { return src->subscribe(std::make_shared<FilterSink>(o, fn, thunk)); });
}

SourcePtr scanSource(SourcePtr src, Value seed, ClosurePtr fn, AccumulateThunk thunk) {
  return source([src, seed, fn, thunk](const SinkPtr& o) {
    auto state = std::make_shared<Value>(seed);
    return src->subscribe(forwarding(o, [o, state, fn, thunk](const void* v) {
      try {
        thunk(target(fn), state->get(), v);
      } catch (...) {
        o->onError(std::current_exception());
        return;
      }
      o->onNext(std::as_const(*state).get());
    }));
  });
}

SourcePtr startWithSource(SourcePtr src, Value value) {
  return source([src, value](const SinkPtr& o) {
    o->onNext(value.get());
    return src->subscribe(o);
  });
}

SourcePtr distinctSource(SourcePtr src, const TypeOps* ops, ClosurePtr fn, EqualThunk thunk) {
  return source([src, ops, fn, thunk](const SinkPtr& o) {
    auto last = std::make_shared<Value>();
    return src->subscribe(forwarding(o, [o, ops, last, fn, thunk](const void* v) {
      bool same;
      try {
        same = *last && thunk(target(fn), std::as_const(*last).get(), v);
      } catch (...) {
        o->onError(std::current_exception());
        return;
      }
      if (same)
        return;
      last->assign(ops, v);
      o->onNext(v);
    }));
  });
}

SourcePtr takeSource(SourcePtr src, std::size_t count) {
  if (count == 0)
    return emptySource();
  return source([src, count](const SinkPtr& o) {
    auto remaining = std::make_shared<std::size_t>(count);
    SerialDisposable upstream;
    upstream.setDisposable(src->subscribe(forwarding(o, [o, remaining, upstream](const void* v) {
      if (*remaining == 0)
        return;
      --*remaining;
      o->onNext(v);
      if (*remaining == 0) {
        o->onCompleted();
        upstream.dispose();
      }
    })));
    return upstream.asDisposable();
  });
}

SourcePtr skipSource(SourcePtr src, std::size_t count) {
  return source([src, count](const SinkPtr& o) {
    auto remaining = std::make_shared<std::size_t>(count);
    return src->subscribe(forwarding(o, [o, remaining](const void* v) {
      if (*remaining > 0) {
        --*remaining;
        return;
      }
      o->onNext(v);
    }));
  });
}

SourcePtr doSource(SourcePtr src, ClosurePtr next, NextThunk thunk, ErrorHandler onError,
                   CompletedHandler onCompleted) {
  return source([src, next, thunk, onError, onCompleted](const SinkPtr& o) {
    return src->subscribe(sink(
        [o, next, thunk](const void* v) {
          if (next)
            thunk(next->get(), v);
          o->onNext(v);
        },
        [o, onError](std::exception_ptr e) {
          if (onError)
            onError(e);
          o->onError(std::move(e));
        },
        [o, onCompleted] {
          if (onCompleted)
            onCompleted();
          o->onCompleted();
        }));
  });
}

} // namespace rx::detail
