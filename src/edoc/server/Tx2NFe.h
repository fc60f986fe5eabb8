#pragma once

#include <functional>
#include <memory>

#include <QSet>
#include <QString>
#include <QStringList>

#include "edoc/common/IImplementsEdoc.h"
#include "edoc/common/LogManager.h"

// The NF-e as TX2 text: the note, its references, invoice, export place,
// observations and authorised persons, its items with their import,
// credit, export and fuel parts, the payment and intermediary parts and
// the e-mail lines, each from its tag query (Tx2NFeSql.h).
namespace zelva::edoc {

// What the builder takes from the screen that runs it.
struct ContextoTx2NFe {
    // The environment label of the screen ("Produção", "Homologação");
    // empty reads as production.
    QString ambiente;
    // The user's printer of the server, empty for none.
    QString impressora;
    // Where the checks and refusals are written.
    TLogManager* log = &LogSemTela();
    // The environment the server works in, asked by the payment parts when
    // the label is empty (the server's status); empty reads as production.
    std::function<QString()> ambienteServidor;
};

class TTx2NFe {
public:
    explicit TTx2NFe(ContextoTx2NFe contexto = {});

    // The note's lines into nfe.NFe and its key into nfe.chave_acesso; the
    // text is stored on the note, or the reason it was not is logged in red
    // (falhaAoGuardarTX2) and the document goes on. A key blank after trimming refuses the
    // note; the checks of entry category and series refuse it with their
    // own messages; a payment code the authority does not take yet puts the
    // note back in typing and ends the build silently (EAbort).
    void MontarTX2NFe(TNFe& nfe);

    void adicionarItensNFe(QStringList& lista, double idNota);
    // True when it wrote its part.
    bool adicionarImportacaoItemNFe(QStringList& lista, double idItem, const QString& modelo, const QString& ambiente);
    void adicionarAdicoesImportacaoNFe(QStringList& lista, double idItem);
    void adicionarCreditoPresumidoItemNFe(QStringList& lista, double idItem, const QString& modelo, const QString& ambiente);
    void adicionarTagsExportacaoItemNFe(QStringList& lista, double idItem);
    void adicionarReferenciasNFe(QStringList& lista, double idNota);
    void adicionarCobrancaNFe(QStringList& lista, double idNota);
    void adicionarExportacaoNFe(QStringList& lista, double idNota);
    void adicionarObservacoesContribuinteNFe(QStringList& lista, double idNota);
    void adicionarAutorizadosXmlNFe(QStringList& lista, double idNota);

    // The payment parts (YA) and the intermediary's (YB), once per note.
    void adicionarPagamentosNFe(QStringList& lista, double idNota);
    // Indirect exports with the drawback act (detExport), and the fuel's
    // origins (LA18); the item's import declaration stays its own part's,
    // so an item carries one.
    void adicionarExportacaoItemNFe(QStringList& lista, double idItem);
    void adicionarCombustivelItemNFe(QStringList& lista, double idItem);

    // "P" or "H": the label's first letter upper-cased, "P" when empty.
    [[nodiscard]] QString ambienteNota() const;

    // Why the last note built did not keep its text (GravarArquivoTX2NFe),
    // as its red log line told it; empty when it did.
    [[nodiscard]] const QString& falhaAoGuardarTX2() const { return m_falhaAoGuardar; }

private:
    // The per-item parts of one note, read for all its items at once.
    struct PartesItens;
    // Those of the note being built; when an item of another note is asked
    // (a part called on its own), those of the item's note.
    const PartesItens& partesItens(double idItem, const QString& modelo);
    void carregarPartesItens(double idNota, const QString& modelo, QSet<qint64> itens);

    ContextoTx2NFe m_contexto;
    std::shared_ptr<PartesItens> m_partes;
    QString m_falhaAoGuardar;
};

}  // namespace zelva::edoc
