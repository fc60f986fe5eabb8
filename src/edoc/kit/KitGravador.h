#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "edoc/kit/ComponenteKit.h"

namespace zelva::edoc {

// A component kit that records what is asked of it, for the tests and the
// demonstrations of the kit's routines. Every call of every component it
// made goes into one list, in order, as "NFe.SetUF(SP)"; the certificate's
// password is recorded by its length alone. ExportarDanfe writes a
// one-page PDF naming the note's key, or raises the failure it was told.
class KitGravador {
public:
    [[nodiscard]] FabricaComponenteKit fabrica();

    QStringList chamadas;
    // The certificate password each component received, by its kind's name.
    QStringList senhas;
    QString pastaTemplates = QStringLiteral("/opt/kit/Templates/");
    QString falhaDanfe;  // when set, ExportarDanfe raises it
    // What ConsultarNF answers, in turn (the last one again when they run
    // out); with falhaConsulta set it raises that instead.
    QStringList respostasConsulta;
    QString falhaConsulta;
    // What EnviarCCe answers; the event XML it leaves in pastaXmlDestinatario
    // (none when empty). The e-mail settings each send had, the password by
    // its length alone.
    QString respostaCCe;
    QString xmlCCe;
    QString pastaXmlDestinatario;
    QList<TConfiguracaoEmailKit> emails;
    // What InutilizarNF answers.
    QString respostaInutilizacao;
};

}  // namespace zelva::edoc
