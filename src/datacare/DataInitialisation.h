#pragma once

#include "datacare/CareResult.h"

#include <functional>

class TdmZeze;

// Returns the database to a new workplace's state in one transaction (joining an open one):
// employees, pay results, daily wages, departments, users and forced amounts deleted; the
// default positions, items and job types written; the workplace record and the pay steps'
// amounts cleared; the closed months emptied. Attendance, advances, detail records and the tax
// table stay. After the commit the caches are read again. Any failure rolls everything back and
// leaves the caches as they were.
namespace DataInitialisation {

// Called with each step's table before the step runs; tests throw from it to inject a failure.
using StepHook = std::function<void(const QString &table)>;

CareResult run(TdmZeze &dm, const StepHook &beforeStep = {});

}  // namespace DataInitialisation
