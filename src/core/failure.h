#pragma once
// What went wrong, handed back by the logic to the window that asked.
//
// A Failure is a step the program could not carry out: a statement the data file
// refused, a value that could not be read, a file that could not be copied. It is not
// a reason the user can fix in the window (those are `Reason`s in saveresult.h).
//
// The logic never shows a failure. It returns one, in a `SaveResult` (`failure`), in a
// `Fetched<T>` (a look-up's value or its failure), or on its own, and the window that
// called shows it once through `showFailure` (core/ui/saveoutcome.h):
// - with a procedure, as the error box: "Error No.: <number>", "Error: <description>",
//   "in module:<procedure>" (three lines, critical icon); users quote the number and
//   the procedure, so both stay fixed for each failure;
// - without one, as a plain box holding the description (a save refused by a row
//   changed meanwhile, a commit that failed).
#include <QSqlError>
#include <QString>
#include <utility>

struct Failure {
    qint32 number = 0;     // the error number the box shows
    QString description;   // the database's or the program's own words
    QString procedure;     // the module the error box names; "" for a plain box

    // True for a failure, false for the empty "nothing went wrong".
    bool failed() const { return number != 0 || !description.isEmpty(); }
    explicit operator bool() const { return failed(); }
};

// A failed statement under the procedure's name, numbered as the error box numbers it.
Failure sqlFailure(const QSqlError& error, const QString& procedure);

// The program's own failure with an error number (a mismatched value, a missing file).
Failure numberedFailure(qint32 number, const QString& description, const QString& procedure);

// A failure shown as its description alone.
Failure plainFailure(const QString& description);

// What a look-up hands back: the value read, or (when `failure` is set) the failure
// and the look-up's default value, which the caller must not take as an answer.
//
// The value is never read on the spot: `lookUp(db).value()` does not compile, so a
// failure cannot pass unseen. The caller names the result and checks ok() before it
// reads value(), or takes the value and the failure together (take), or, in a window,
// shows the failure first (shownValue, core/ui/saveoutcome.h).
template <typename T>
class Fetched {
public:
    Failure failure;

    Fetched() = default;
    Fetched(T v) : m_value(std::move(v)) {}  // a value read: a look-up returns it as it is
    Fetched(Failure f, T fallback = T{}) : failure(std::move(f)), m_value(std::move(fallback)) {}

    bool ok() const { return !failure.failed(); }

    // The value read; after a failure the look-up's default (read only once ok() said
    // which it is).
    const T& value() const& { return m_value; }
    T& value() & { return m_value; }
    const T& value() const&& = delete;

    // The value (the default after a failure), the failure kept in `*failure` unless a
    // failure is there already.
    T take(Failure* into) const&
    {
        keep(into);
        return m_value;
    }
    T take(Failure* into) &&
    {
        keep(into);
        return std::move(m_value);
    }

private:
    void keep(Failure* into) const
    {
        if (failure.failed() && into && !into->failed()) *into = failure;
    }

    T m_value{};
};

template <typename T>
Fetched<T> fetched(T value) { return Fetched<T>(std::move(value)); }

template <typename T>
Fetched<T> fetchFailed(Failure failure, T fallback = T{}) { return Fetched<T>(std::move(failure), std::move(fallback)); }

// The error box's three lines for a failure with a procedure, else its description.
QString failureText(const Failure& failure);

// A step of several look-ups reports its first failure: `f` is kept in `*failure` (when
// given) unless a failure is there already.
inline void keepFirstFailure(const Failure& f, Failure* failure)
{
    if (f.failed() && failure && !failure->failed()) *failure = f;
}

// A look-up's value, its failure kept as above.
template <typename T>
T takeValue(const Fetched<T>& f, Failure* failure)
{
    return f.take(failure);
}

// A look-up's failure as the error box of `procedure` shows it: the store reports what
// failed, the caller names the module the user quotes.
inline Failure inProcedure(Failure failure, const QString& procedure)
{
    if (failure.failed()) failure.procedure = procedure;
    return failure;
}

// The same for a whole look-up: its value as read, its failure under `procedure`.
template <typename T>
Fetched<T> inProcedure(Fetched<T> fetched, const QString& procedure)
{
    if (fetched.failure.failed()) fetched.failure.procedure = procedure;
    return fetched;
}
