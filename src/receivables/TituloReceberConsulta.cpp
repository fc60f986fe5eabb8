// The payables' door onto the receivable-title editor: a title shown
// read-only (see payables/TituloReceberConsulta.h).
#include <memory>

#include <QAction>
#include <QScopeGuard>
#include <QToolButton>

#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "payables/TituloReceberConsulta.h"
#include "platform/ui/DataChoices.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

namespace zelva {
namespace {

class TituloReceberConsulta final : public PortaTituloReceberConsulta {
public:
    void Mostra(int empresa, double chave, QWidget* dono) const override;
};

void TituloReceberConsulta::Mostra(int empresa, double chave, QWidget* dono) const
{
    // The list lives for the look only; the global the receivable screens
    // reach it by is back as it was however the editor ends.
    TF_Titulo_Receber_Novo* anterior = F_Titulo_Receber_Novo;
    auto lista = std::make_unique<TF_Titulo_Receber_Novo>(dono);
    F_Titulo_Receber_Novo = lista.get();
    const auto restaura = qScopeGuard([&] {
        lista.reset();
        F_Titulo_Receber_Novo = anterior;
    });
    TQuery& titulos = lista->Q_Titulo_Receber;
    titulos.Close();
    titulos.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
    titulos.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
    for (const char* estado : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        titulos.ParamByName(QString::fromLatin1(estado)).SetAsString(QStringLiteral("S"));
    titulos.Open();

    // The editor sets its controls by the title's state as it shows: the
    // look's own settings come after that, on every show.
    TF_Titulo_Receber_Novo_Detalhe& editor = *lista->F_Titulo_Receber_Novo_Detalhe;
    editor.OnShow = [&editor, mostra = editor.OnShow] {
        if (mostra)
            mostra();
        HabilitaComponentes(&editor, false);
        editor.B_Sair->setEnabled(true);
        editor.Novo1->setVisible(false);
        mostraBotao(editor.b_parcela, false);
        editor.Grava1->setVisible(false);
        editor.AdrockDBRadioGroup1->SetReadOnly(true);
    };
    lista->B_AlteraClick();
}

const TituloReceberConsulta porta;

}  // namespace
}  // namespace zelva
