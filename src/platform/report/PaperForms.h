#pragma once

// The paper forms of a printer, as a print spooler keeps them: named sizes
// in thousandths of a millimetre, one of which the program's printer object
// selects for its next jobs. The spooler in charge is the program's own
// over Qt PrintSupport (its forms are custom page sizes on the current
// queue) or what a test installs to see what was asked of it.
#include <memory>
#include <vector>

#include <QPageSize>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QPrinter;

namespace zelva {

struct PaperForm {
    QString name;
    QSize size;           // width and height, thousandths of a millimetre
    QRect printableArea;  // from its left top corner, its width and height; the same unit
    bool operator==(const PaperForm&) const = default;
};

// The page size of a form, for a printer.
[[nodiscard]] QPageSize PageSizeOfForm(const PaperForm& form);

class PaperFormSpooler {
public:
    virtual ~PaperFormSpooler() = default;
    // Whether the system has a printer at all.
    [[nodiscard]] virtual bool hasPrinter() const = 0;
    // The current printer of the program's printer object.
    [[nodiscard]] virtual QString currentPrinter() const = 0;
    // Its forms, in the spooler's order.
    [[nodiscard]] virtual std::vector<PaperForm> forms() const = 0;
    // True when the printer had a form of that name and it is gone.
    virtual bool deleteForm(const QString& name) = 0;
    // Adds a user form at the end of the list; raises with the spooler's
    // reason when it does not take it.
    virtual void addForm(const PaperForm& form) = 0;
    // The printer object's next jobs use the form of that name, at that
    // 1-based position of the printer's list.
    virtual void selectForm(const QString& name, int position) = 0;
    // The form the printer object takes as its default.
    virtual void setDefaultForm(const QString& name) = 0;
};

// The program's own: its printer object is a QPrinter on the system's
// default queue; the forms live as long as the program, each replacing the
// one of its name. Nothing leaves the program: no other program's printer
// changes.
class QtPaperFormSpooler final : public PaperFormSpooler {
public:
    QtPaperFormSpooler();
    ~QtPaperFormSpooler() override;
    [[nodiscard]] bool hasPrinter() const override;
    [[nodiscard]] QString currentPrinter() const override;
    [[nodiscard]] std::vector<PaperForm> forms() const override;
    bool deleteForm(const QString& name) override;
    void addForm(const PaperForm& form) override;
    void selectForm(const QString& name, int position) override;
    void setDefaultForm(const QString& name) override;
    // The printer object the forms are set on.
    [[nodiscard]] QPrinter& printer();

private:
    std::vector<PaperForm> m_forms;
    std::unique_ptr<QPrinter> m_printer;
};

// Keeps a printer's forms and what was selected, as told; a printer-less
// system when it has no name.
class RecordingPaperFormSpooler final : public PaperFormSpooler {
public:
    explicit RecordingPaperFormSpooler(QString printer = QStringLiteral("Epson LX-300"),
                                       std::vector<PaperForm> forms = {})
        : printerName(std::move(printer)), formList(std::move(forms))
    {}
    [[nodiscard]] bool hasPrinter() const override { return !printerName.isEmpty(); }
    [[nodiscard]] QString currentPrinter() const override { return printerName; }
    [[nodiscard]] std::vector<PaperForm> forms() const override { return formList; }
    bool deleteForm(const QString& name) override;
    void addForm(const PaperForm& form) override;
    void selectForm(const QString& name, int position) override;
    void setDefaultForm(const QString& name) override { defaultForm = name; }

    QString printerName;
    std::vector<PaperForm> formList;
    QString selectedForm;
    int selectedPosition = 0;
    QString defaultForm;
    // Each call that changed the printer, in order ("add Custom", ...).
    QStringList calls;
};

// Puts a spooler in charge for the life of the scope, then the one before.
class PaperFormSpoolerScope {
public:
    explicit PaperFormSpoolerScope(PaperFormSpooler& spooler);
    ~PaperFormSpoolerScope();
    PaperFormSpoolerScope(const PaperFormSpoolerScope&) = delete;
    PaperFormSpoolerScope& operator=(const PaperFormSpoolerScope&) = delete;

private:
    PaperFormSpooler* m_previous;
};

[[nodiscard]] PaperFormSpooler& CurrentPaperFormSpooler();

}  // namespace zelva
