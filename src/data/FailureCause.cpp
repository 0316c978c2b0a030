/*
 * Passes the error on to dbFailureCause, which chooses the sentence.
 */
#include "data/FailureCause.h"

#include "data/DbError.h"

QString failureCause(const DbError &e)
{
    return dbFailureCause(e);
}
