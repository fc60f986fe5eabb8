#pragma once

#include <memory>
#include <vector>

#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/office/OfficeModel.h"

class QTemporaryDir;

namespace zelva {
class TField;
class TQuery;
}  // namespace zelva

namespace zelva::documentos {

class FontesDados;

// The names the system gave the office programs, which here are the model's
// format: "WORD" a Word document, "OPENOFFICE" an OpenDocument text,
// "NENHUM" neither.
[[nodiscard]] QString SoftwareDoModelo(const QByteArray& modelo);

// A column's value as its marker takes it: text as stored, numbers in
// general form ("24018,95", "100000"), dates "dd/mm/aaaa" with the time
// when it is not midnight, null empty.
[[nodiscard]] QString TextoMarcador(const TField& campo);
// The values of the query's current row by their upper-cased column names.
[[nodiscard]] QHash<QString, QString> ValoresLinha(TQuery& consulta);

// The copies a print asks of the spooler: Word took the print dialog's
// number, OpenOffice that number when above 0, else 1.
[[nodiscard]] int CopiasImpressao(const QString& software, int copiasDialogo);

// Where the copy number `n` of a model file is written: the stored name
// made a plain file name (no folder), the format's extension moved to the
// end after the number ("contrato.docx", 0: "contrato0.docx").
[[nodiscard]] QString NomeCopia(const QString& nomeArquivo, int n, OfficeFormat formato);

// The office run of a screen, in place of the Word or OpenOffice instance
// it drove: each run's copies are written to a folder of the run's own,
// inside the private documents folder (setting [documentos] pasta, made for
// the user alone), shown with the desktop's program or handed to the
// spooler, and removed when the run ends (FechaOffice): at the next run,
// when the screen loads another model, and when it closes. Customer data
// never stays behind in a shared temporary folder.
class ExecucaoOffice {
public:
    ExecucaoOffice();
    ~ExecucaoOffice();
    ExecucaoOffice(const ExecucaoOffice&) = delete;
    ExecucaoOffice& operator=(const ExecucaoOffice&) = delete;

    // IniciaWord, IniciaOpenOffice: ends the previous run, then makes this
    // run's folder in the documents folder given (PastaDocumentos, which it
    // makes when missing); false after the software's message when it
    // cannot.
    bool Inicia(const QString& software, const QString& pastaDocumentos);
    [[nodiscard]] bool Iniciada() const { return m_pasta != nullptr; }
    // A copy of the model for each row of each query (open, all its rows
    // from the first), named from the model's file name and numbered on
    // from the run's copies; they are added to the run's and returned.
    QStringList Mescla(const OfficeModel& modelo, const QString& nomeArquivo, const std::vector<TQuery*>& consultas);
    // One copy with no marker replaced, for a model without data.
    QStringList CopiaSemDados(const OfficeModel& modelo, const QString& nomeArquivo);
    // The model merged over the model's master data sets as the screen's
    // sources hold them (each opened; `reabre` opens an open one again, for
    // a screen whose sources change with the row it prints), or one copy
    // without data when the model has no master set.
    enum class Abertura { MantemAbertas, Reabre };
    void MesclaModelo(const OfficeModel& modelo, const QString& nomeArquivo, int idModelo, const FontesDados& fontes,
                      Abertura abertura);
    // The copies with the desktop's program, a warning naming any it did not
    // take.
    void Mostra(const QStringList& copias) const;
    // Each copy to the spooler's queue (empty: the default one), waiting for
    // it to be taken at most the seconds of [documentos] espera_impressao;
    // the first it does not take stops the printing with a warning naming
    // it: false then.
    bool Imprime(const QStringList& copias, const QString& fila, int copiasImpressao) const;
    // FechaOffice: the run's copies and folder go.
    void Fecha();
    [[nodiscard]] const QStringList& Copias() const { return m_copias; }
    [[nodiscard]] QString Pasta() const;

    // The private documents folder of the user ([documentos] pasta, else
    // zelva-documentos-<uid> in the temporary folder); a run makes it.
    [[nodiscard]] static QString PastaDocumentos();

    // The messages of a document's run: the end of one that went well, a
    // model row that cannot be read, and those of the office run by
    // software.
    static void AvisaConcluido();
    static void AvisaProblemaModelo();
    static void AvisaSemSoftware();
    static void AvisaInicio(const QString& software);
    static void AvisaAcesso(const QString& software);

private:
    QString novaCopia(const OfficeModel& modelo, const QString& nomeArquivo, const QHash<QString, QString>& valores);

    std::unique_ptr<QTemporaryDir> m_pasta;
    QStringList m_copias;
};

}  // namespace zelva::documentos
