#pragma once

#include <QString>
#include <QStringList>

#include "edoc/common/LogManager.h"
#include "edoc/common/RetornoManager.h"

// The CT-e as TX2 text: the CT-e block of its header, then the blocks of
// its documents, components, cargo, insurance, previous documents,
// multimodal keys, complements, tolls, vehicles and drivers, and the
// payer's e-mail line; and the lot that carries CT-e to the server.
namespace zelva::edoc {

// One CT-e being built and sent.
struct TCTe {
    int id_cte = 0;
    QStringList CTe;
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};

class TTx2CTe {
public:
    explicit TTx2CTe(TLogManager* log = &LogSemTela()) : m_log(log) {}

    // The CT-e's lines into cte.CTe and its key into cte.chave_acesso, the
    // text then stored on the CT-e; a text that could not be stored is told
    // in red and by falhaAoGuardarTX2, and the build goes on. A key blank
    // after trimming refuses the CT-e.
    void MontarTX2CTe(TCTe& cte);

    // Why the last CT-e built did not keep its text; empty when it did.
    [[nodiscard]] const QString& falhaAoGuardarTX2() const { return m_falhaAoGuardar; }

private:
    void adicionarEmailTomador(QStringList& lista, int idCte);

    TLogManager* m_log;
    QString m_falhaAoGuardar;
};

// The lot's number, the next of the CT-e lots; for layouts other than
// "4.00" the lot's heading lines are added to the list first.
qint64 montarLoteEnvioCTe(QStringList& lista, const QString& versaoCteModal);

// The text as the CT-e keeps it; the reason it could not, empty when it did.
[[nodiscard]] QString GravarArquivoTX2CTe(const TCTe& cte);

// The emission mode on the CT-e: its code, and for FS-DA the server's date
// and the contingency reason (both cleared for any other mode), committed.
void setarFormaEmissaoCTe(TCTe& cte, const TFormaEmissao& modo, const QString& motivoContingencia);

}  // namespace zelva::edoc
