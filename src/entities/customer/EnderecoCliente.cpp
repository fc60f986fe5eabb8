/*
 * Writes the address a postal-code look-up returned into a customer row, and tells the user when
 * the look-up gave none. RespostaCepServico judges the numeric answer; on true the data can go to
 * PreencheEnderecoServico, which fills the row and has HabilitaCampoEndereco open or lock the
 * street and district. Nothing is kept between calls.
 */
#include "entities/customer/EnderecoCliente.h"

#include <QColor>
#include <QWidget>

#include "entities/registry/EnderecoCep.h"
#include "entities/registry/U_CEP.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

void HabilitaCampoEndereco(QWidget* edit, bool habilita)
{
    edit->setEnabled(habilita);
    setBackground(edit, habilita ? QColor(Qt::white) : menuColour());
}

void PreencheEnderecoServico(TQuery& linha, const TDadosCEP& dados, const TCamposEndereco& campos)
{
    const auto poe = [&linha](const char* campo, const QString& valor) {
        linha.FieldByName(QString::fromLatin1(campo)).SetAsString(valor);
    };
    poe(campos.Endereco, dados.Endereco);
    poe(campos.Bairro, dados.Bairro);
    poe(campos.Cidade, dados.Municipio);
    poe(campos.UF, dados.UF);
    // Blanks count as no answer: a street of two spaces leaves the edit open for typing, though
    // the row still receives those spaces.
    HabilitaCampoEndereco(campos.EditEndereco, dados.Endereco.trimmed().isEmpty());
    HabilitaCampoEndereco(campos.EditBairro, dados.Bairro.trimmed().isEmpty());
    if (campos.EditNumero->isEnabled())
        campos.EditNumero->setFocus();
}

bool RespostaCepServico(int resposta, bool estrangeiro, QWidget* cep, bool aborta)
{
    if (resposta == 0)
        return true;
    // An unknown CEP of a foreign entity ends here: the caller gets false, the focus stays where
    // it was, and aborta has no effect.
    if (resposta == -1 && estrangeiro)
        return false;
    MessageDlg(resposta == -1 ? kCepNaoEncontrado : kFalhaComunicacao, resposta == -1 ? mtWarning : mtError, {mbOK});
    if (cep->isEnabled())
        cep->setFocus();
    if (aborta)
        Abort();
    return false;
}

}  // namespace zelva
