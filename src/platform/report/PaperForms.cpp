#include "platform/report/PaperForms.h"

#include <algorithm>

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

PaperFormSpooler*& installed()
{
    static PaperFormSpooler* spooler = nullptr;
    return spooler;
}

bool removeNamed(std::vector<PaperForm>& forms, const QString& name)
{
    const auto gone = std::remove_if(forms.begin(), forms.end(), [&](const PaperForm& f) { return f.name == name; });
    const bool found = gone != forms.end();
    forms.erase(gone, forms.end());
    return found;
}

void checkForm(const PaperForm& form)
{
    if (form.name.trimmed().isEmpty() || form.size.width() <= 0 || form.size.height() <= 0)
        throw Exception(QStringLiteral("O formulário de papel \"") + form.name
                        + QStringLiteral("\" não tem nome ou tamanho válido."));
}

}  // namespace

QPageSize PageSizeOfForm(const PaperForm& form)
{
    return QPageSize(QSizeF(form.size.width() / 1000.0, form.size.height() / 1000.0), QPageSize::Millimeter, form.name,
                     QPageSize::ExactMatch);
}

QtPaperFormSpooler::QtPaperFormSpooler() = default;
QtPaperFormSpooler::~QtPaperFormSpooler() = default;

bool QtPaperFormSpooler::hasPrinter() const { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

QPrinter& QtPaperFormSpooler::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

QString QtPaperFormSpooler::currentPrinter() const
{
    return m_printer ? m_printer->printerName() : QPrinterInfo::defaultPrinterName();
}

std::vector<PaperForm> QtPaperFormSpooler::forms() const { return m_forms; }

bool QtPaperFormSpooler::deleteForm(const QString& name) { return removeNamed(m_forms, name); }

void QtPaperFormSpooler::addForm(const PaperForm& form)
{
    checkForm(form);
    m_forms.push_back(form);
}

void QtPaperFormSpooler::selectForm(const QString& name, int)
{
    const auto form = std::find_if(m_forms.begin(), m_forms.end(), [&](const PaperForm& f) { return f.name == name; });
    if (form == m_forms.end())
        throw Exception(QStringLiteral("A impressora não tem o formulário \"") + name + QStringLiteral("\"."));
    if (!printer().setPageSize(PageSizeOfForm(*form)))
        throw Exception(QStringLiteral("A impressora \"") + currentPrinter()
                        + QStringLiteral("\" não aceitou o formulário \"") + name + QStringLiteral("\"."));
}

void QtPaperFormSpooler::setDefaultForm(const QString& name) { selectForm(name, 0); }

bool RecordingPaperFormSpooler::deleteForm(const QString& name)
{
    const bool found = removeNamed(formList, name);
    if (found)
        calls << QStringLiteral("delete ") + name;
    return found;
}

void RecordingPaperFormSpooler::addForm(const PaperForm& form)
{
    checkForm(form);
    formList.push_back(form);
    calls << QStringLiteral("add ") + form.name;
}

void RecordingPaperFormSpooler::selectForm(const QString& name, int position)
{
    selectedForm = name;
    selectedPosition = position;
    calls << QStringLiteral("select ") + name;
}

PaperFormSpoolerScope::PaperFormSpoolerScope(PaperFormSpooler& spooler) : m_previous(installed())
{
    installed() = &spooler;
}

PaperFormSpoolerScope::~PaperFormSpoolerScope() { installed() = m_previous; }

PaperFormSpooler& CurrentPaperFormSpooler()
{
    if (PaperFormSpooler* spooler = installed())
        return *spooler;
    static QtPaperFormSpooler program;
    return program;
}

}  // namespace zelva
