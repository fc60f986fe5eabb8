#pragma once

#include <exception>

#include <sqlite3.h>

// The engine's SQL functions as SQLite calls them: a failure inside one
// becomes the statement's error, carrying Oracle's text. Not part of the
// engine's interface.
namespace zelva::embedded::detail {

using Func = void (*)(sqlite3_context*, int, sqlite3_value**);
using Final = void (*)(sqlite3_context*);

template <Func F>
void guarded(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    try {
        F(ctx, argc, argv);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// An aggregate's or window's final (or value) step.
template <Final F>
void guardedFinal(sqlite3_context* ctx)
{
    try {
        F(ctx);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

}  // namespace zelva::embedded::detail
