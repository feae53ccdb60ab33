// The reactive-streams library: include this header to use it.
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Driver.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Observer.h"
#include "platform/rx/Scheduler.h"
#include "platform/rx/Single.h"
#include "platform/rx/Subjects.h"
