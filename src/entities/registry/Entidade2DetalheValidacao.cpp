// The entity detail's identity and address: what the legal form switches,
// the document checks, the postal-code and country look-ups, and the
// checks every post of the entity row runs.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include "entities/registry/EnderecoCep.h"
#include "entities/registry/U_CEP.h"
#include "entities/registry/U_CepCadastro.h"
#include "entities/registry/U_Entidade2.h"
#include "entities/registry/U_Entidade2_Detalhe.h"
#include "entities/registry/U_SEFAZ.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FiscalRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/fiscal/InscricaoEstadual.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "frame/search/PesquisaSql.h"
#include "frame/text/SqlBlocks.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/validators/DocumentValidators.h"

namespace zelva {

namespace {

// Stands in RG_INSCRICAO where there is no registration number. The post refuses a value there
// that is not null but blank, so the field gets this word instead of an empty text.
const QString kIsento = QStringLiteral("ISENTO");

// Enabled and white, or disabled and grey.
void habilita(QWidget* w, bool ativo)
{
    w->setEnabled(ativo);
    HabilitaEdicaoCampo(w, ativo);
}

// Keeps ASCII letters and digits and raises the case, so that two spellings of one registration
// compare equal: "12.345-x" and "12345X" both give "12345X".
QString semPontuacao(const QString& texto)
{
    QString s = texto;
    s.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")));
    return s.toUpper();
}

// Callers go straight on to code that needs the check to have passed, with no return after the
// call. They count on Abort() to leave the whole handler, so it must stay the last step here.
void erro(const QString& mensagem, QWidget* foco = nullptr)
{
    MessageDlg(mensagem, mtError, {mbOK});
    if (foco)
        foco->setFocus();
    Abort();
}

}  // namespace

// Sets the screen up for one of three cases: a foreign entity, a domestic one of a company in
// Brazil, or a domestic one of a company abroad. Masks, labels and enabled states are set on every
// call, while fields are written just when the row is being edited or inserted. It reads the legal
// form from the row, so the row must hold the new choice before the call.
void TF_Entidade2_Detalhe::ApresentaFormaJuridica()
{
    TField& cpfCnpj = qryEntidade.FieldByName(QStringLiteral("CPF_CNPJ"));
    TField& rg = qryEntidade.FieldByName(QStringLiteral("RG_INSCRICAO"));
    dbeCep->SetEditMask(MascaraEdicao(QString::fromLatin1(kMascaraCep)));
    const bool inserindo = qryEntidade.State() == dsInsert;
    const bool editando = EmEdicao();
    // On a new row a change of legal form drops the numbers typed for the former one. This has to
    // come before the branches below, which fill defaults into the emptied fields.
    if (inserindo) {
        cpfCnpj.Clear();
        rg.Clear();
    }
    // Reopened on every call because the foreign case closes both at the end. Without this, going
    // from foreign back to a domestic form would leave the postal code locked.
    dbeCep->setEnabled(true);
    sbPesquisaCEP->setEnabled(true);

    const QString tipo = qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString();
    const bool brasil = EmpresaNoBrasil();
    const bool estrangeira = tipo == u"E";
    const bool fisica = tipo == u"F";
    const auto config = [this](const char* coluna) { return Q_ConfigZelva.FieldByName(QString::fromLatin1(coluna)).AsString(); };
    const auto ouPadrao = [](const QString& texto, const QString& padrao) { return texto.trimmed().isEmpty() ? padrao : texto; };
    const QString codigo = qryEntidade.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString();
    // Writes the country's code and description together so that they cannot disagree. A null code
    // clears both and skips the look-up.
    const auto poePais = [this](const QVariant& codigoPais) {
        TField& pais = qryEntidade.FieldByName(QStringLiteral("CODIGO_PAIS"));
        TField& descricao = qryEntidade.FieldByName(QStringLiteral("DESCRICAO_PAIS"));
        if (codigoPais.isNull()) {
            pais.Clear();
            descricao.Clear();
            return;
        }
        pais.SetValue(codigoPais);
        descricao.SetValue(
            PegaValorCampo(QStringLiteral("ZELVA_FIS.PAIS"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_PAIS"), QString(), codigoPais));
    };
    // Read before the branches run, since they may write the country themselves.
    const bool semPais = qryEntidade.FieldByName(QStringLiteral("CODIGO_PAIS")).IsNull();

    // Hidden in one case alone: a legal entity of a company in Brazil. Individuals and foreign
    // entities keep the search, as does everyone when the company is abroad.
    sbPesquisaCPF_CNPJ->setVisible(!(brasil && !fisica && !estrangeira));
    sbPesquisaCPF_CNPJ->setEnabled(sbPesquisaCPF_CNPJ->isVisible());
    lblNome->setText(!fisica && !estrangeira && brasil ? QStringLiteral("Razão Social") : QStringLiteral("Nome"));
    lblInscricaoMunicipal->setText(brasil && !estrangeira ? QStringLiteral("Inscr. Municipal") : QStringLiteral("NIF"));
    // City and state are typed by hand for a foreign entity. For the others they come from the
    // postal code in dbeCepExit, which does nothing for foreign entities.
    habilita(dbeCidade, estrangeira);
    habilita(dbeUf, estrangeira);
    if (estrangeira) {
        dbeCpfCnpj->SetEditMask(QString());
        lblCpfCnpj->setText(QStringLiteral("NºDocumento"));
        habilita(dbeCodigoPais, true);
        b_pais->setEnabled(true);
        // A foreign entity has no CPF or CNPJ, so its own code serves as the document. The zero
        // postal code is there because the post refuses a blank one, and the field itself is
        // locked below.
        if (editando) {
            cpfCnpj.SetAsString(codigo);
            rg.SetAsString(kIsento);
            qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).SetAsString(QStringLiteral("E"));
            qryEntidade.FieldByName(QStringLiteral("CEP")).SetAsString(QStringLiteral("00000-000"));
        }
        if (inserindo)
            poePais(QVariant());
    } else if (brasil) {
        dbeCpfCnpj->SetEditMask(MascaraEdicao(fisica ? MASK_CPF : MASK_CNPJ));
        lblCpfCnpj->setText(fisica ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
        // The country stays open for a saved row that has none, so that it can be completed. A new
        // row gives false here and receives Brazil's code below; a saved row with a country gives
        // false too.
        const bool paisLivre = !inserindo && semPais;
        habilita(dbeCodigoPais, paisLivre);
        b_pais->setEnabled(paisLivre);
        if (editando) {
            // Any form other than F ends up as J here, including a type that was still blank.
            qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).SetAsString(fisica ? QStringLiteral("F") : QStringLiteral("J"));
            // Only an individual gets the default in this branch; a Brazilian company's empty
            // registration is left empty. Abroad, the branch below fills it for both forms.
            if (fisica && rg.AsString().isEmpty())
                rg.SetAsString(kIsento);
        }
        if (inserindo) {
            poePais(55);
            habilita(dbeCodigoPais, false);
        }
    } else {
        // Abroad the mask and the label come from the configuration. A blank label falls back to
        // the Brazilian name, so an empty NOMENCLATURA_REGISTRO_EXTERIOR shows "CNPJ"; the mask
        // has no such fallback.
        dbeCpfCnpj->SetEditMask(MascaraEdicao(config(fisica ? "EXTERIOR_MASCARA_PESSOA_FISICA" : "EXTERIOR_MASCARA_PESSOA_JURID")));
        lblCpfCnpj->setText(fisica ? ouPadrao(config("EXTERIOR_NOMENCLATURA_FISICA"), QStringLiteral("CPF"))
                                   : ouPadrao(config("NOMENCLATURA_REGISTRO_EXTERIOR"), QStringLiteral("CNPJ")));
        habilita(dbeCodigoPais, true);
        if (fisica)
            b_pais->setEnabled(true);
        if (editando) {
            qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).SetAsString(fisica ? QStringLiteral("F") : QStringLiteral("J"));
            if (rg.AsString().isEmpty())
                rg.SetAsString(kIsento);
        }
        // A new row starts with the company's own country. An individual also gets the entity code
        // as document, which replaces the value cleared at the top.
        if (inserindo) {
            poePais(Configuracao("CODIGO_PAIS_EMPRESA"));
            if (fisica)
                cpfCnpj.SetAsString(codigo);
        }
    }
    lblNumeroRg->setVisible(fisica);
    dbeNumeroRg->setVisible(fisica);
    pnlPessoaJuridica->setVisible(!fisica && !estrangeira);
    pnlPessoaFisica->setVisible(fisica || estrangeira);
    // Comes after the general set-up because it undoes it: the postal code was enabled and masked
    // at the top for every form.
    if (estrangeira) {
        dbeCep->setEnabled(false);
        sbPesquisaCEP->setEnabled(false);
        dbeCep->SetEditMask(QString());
    }
    lblRgInscricao->setText(QStringLiteral("Inscrição Estadual"));
    dbeRgInscricao->setVisible(true);
    lblComplemento->setVisible(estrangeira);
    dbeComplemento->setVisible(estrangeira);
}

// The choice must reach the row first. ApresentaFormaJuridica reads TIPO_ENTIDADE and not the
// control, so the other order would draw the screen for the previous form.
void TF_Entidade2_Detalhe::dbrgFormaJuridicaClick()
{
    dbrgFormaJuridica->UpdateRecord();
    ApresentaFormaJuridica();
}

// Limited to new rows, so that passing through the control on a saved entity does not overwrite
// its registration.
void TF_Entidade2_Detalhe::dbrgFormaJuridicaExit(QObject*)
{
    if ((Estrangeira() || !EmpresaNoBrasil()) && qryEntidade.State() == dsInsert)
        qryEntidade.FieldByName(QStringLiteral("RG_INSCRICAO")).SetAsString(kIsento);
}

// Sets masks and writes no field, so opening a row does not mark it as changed. A foreign entity
// leaves early with no mask on document or postal code, since its numbers follow no Brazilian
// pattern.
void TF_Entidade2_Detalhe::qryEntidadeAfterOpen(TQuery& DataSet)
{
    dbeUf->SetEditMask(MascaraEdicao(QStringLiteral(">ll")));
    const QString tipo = DataSet.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString();
    if (tipo == u"E") {
        dbeCpfCnpj->SetEditMask(QString());
        dbeCep->SetEditMask(QString());
        return;
    }
    const bool brasil = EmpresaNoBrasil();
    const QString mascara = tipo == u"F" ? (brasil ? MASK_CPF : Q_ConfigZelva.FieldByName(QStringLiteral("EXTERIOR_MASCARA_PESSOA_FISICA")).AsString())
                                         : (brasil ? MASK_CNPJ : Q_ConfigZelva.FieldByName(QStringLiteral("EXTERIOR_MASCARA_PESSOA_JURID")).AsString());
    dbeCpfCnpj->SetEditMask(MascaraEdicao(mascara));
    dbeCep->SetEditMask(MascaraEdicao(QString::fromLatin1(kMascaraCep)));
}

// True means the document may stay, either because it passed or because the check does not apply:
// switched off, already marked temporary, foreign entity, or company outside Brazil. It can also
// change the row. With temporary documents allowed, an invalid CNPJ shows the message, sets
// DOCUMENTO_TEMPORARIO to 1 and returns true; the call made at the post then leaves at this first
// test.
bool TF_Entidade2_Detalhe::ValidaDocumento()
{
    if (PegaConfiguracao(QStringLiteral("VALIDAR_CNPJ_CPF")).toInt() != 1
        || qryEntidade.FieldByName(QStringLiteral("DOCUMENTO_TEMPORARIO")).AsInteger() != 0 || Estrangeira()
        || !EmpresaNoBrasil())
        return true;
    const QString documento = qryEntidade.FieldByName(QStringLiteral("CPF_CNPJ")).AsString();
    const bool temporario = PegaConfiguracao(QStringLiteral("UTILIZA_CONTROLE_CNPJ_TEMP")).toInt() == 1;
    // Decides what a failed check means. Without temporary control the answer is false and the
    // callers abort; with it the number is kept and flagged, so the user sees the message once.
    const auto aceitaTemporario = [&] {
        if (!temporario)
            return false;
        dbeCpfCnpj->setFocus();
        qryEntidade.FieldByName(QStringLiteral("DOCUMENTO_TEMPORARIO")).SetAsInteger(1);
        return true;
    };
    // Foreign entities have already left, so whatever is not F is checked as a CNPJ. The database
    // function judges the number, and the all-nines one is refused whatever the function says.
    // That comparison includes the punctuation.
    if (qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() != u"F") {
        TQuery cnpj(QStringLiteral("Data_Base"));
        cnpj.SQL.Add(QStringLiteral("SELECT ZELVA_MAT.CNPJ(:CNPJ) VALIDO FROM DUAL"));
        cnpj.ParamByName(QStringLiteral("CNPJ")).SetAsString(documento);
        cnpj.Open();
        if (cnpj.FieldByName(QStringLiteral("VALIDO")).AsString() == u"N" || documento == u"99.999.999/9999-99") {
            MessageDlg(QStringLiteral("CNPJ inválido! "), mtInformation, {mbOK});
            return aceitaTemporario();
        }
        return true;
    }
    // Eleven equal digits are no one's CPF: refused for good, never kept as
    // a temporary document that the next save would take.
    if (CpfDeDigitosIguais(documento)) {
        MessageDlg(QStringLiteral("CPF inválido !"), mtError, {mbOK});
        dbeCpfCnpj->setFocus();
        return false;
    }
    TCheckCPF cpf;
    cpf.CPF = documento;
    if (!cpf.Valid()) {
        MessageDlg(QStringLiteral("CPF inválido !"), mtError, {mbOK});
        return aceitaTemporario();
    }
    return true;
}

// Runs when the document loses focus, and is also called by the document search and by
// dbeRgInscricaoExit. The order matters: the number is validated, then looked for in other
// entities, and only then used to query the registry. Each refusal aborts, so a bad or repeated
// number never reaches that query.
void TF_Entidade2_Detalhe::dbeCpfCnpjExit(QObject* Sender)
{
    if (!EmEdicao() || !qryEntidade.Modified())
        return;
    const QString documento = qryEntidade.FieldByName(QStringLiteral("CPF_CNPJ")).AsString();
    // An empty masked field may still hold spaces, dots and dashes, so having no digit is what
    // counts as blank. Leaving the field blank is allowed here.
    if (documento == QString(14, u' ') || !documento.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return;
    if (!ValidaDocumento()) {
        dbeCpfCnpj->setFocus();
        Abort();
    }
    cnpj = documento;
    // Foreign entities of a company in Brazil go through this too, although ValidaDocumento let
    // them pass unchecked.
    if (EmpresaNoBrasil())
        recusaDocumentoRepetido(Sender, documento);
    // A new company is filled from the taxpayer registry, once per CNPJ.
    if (qryEntidade.State() == dsInsert && qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == u"J"
        && !F_SEFAZ->ConsultouCNPJ(documento)
        && VerificaConsultaSefaz(QStringLiteral("ENTIDADE"), qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat(), 0))
        ConsultarDadosSefaz(documento, QString(), qryCliente.Active() ? qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat() : 0,
                            0, Cadastro);
}

// Looks for the same document in other entities of the same type and aborts on the first real
// conflict. Sender tells which field was being left, which decides where the focus goes. The row
// needs its ID_ENTIDADE beforehand, since in SQL a comparison with null matches no row.
void TF_Entidade2_Detalhe::recusaDocumentoRepetido(QObject* Sender, const QString& documento)
{
    const QString tipo = qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString();
    const QString rg = qryEntidade.FieldByName(QStringLiteral("RG_INSCRICAO")).AsString();
    TQuery outras(QStringLiteral("Data_Base"));
    outras.SQL.Add(QStringLiteral("SELECT /*PRG#4370*/ ATIVA, RG_INSCRICAO FROM ZELVA_VEN.ENTIDADE"));
    outras.SQL.Add(QStringLiteral(" WHERE ID_ENTIDADE <> :ID_ENTIDADE AND TIPO_ENTIDADE = :TIPO_ENTIDADE"));
    // Both sides are reduced to digits, so a number stored without punctuation still matches a
    // masked one.
    outras.SQL.Add(QStringLiteral("   AND ZELVA.SO_NUMERO(CPF_CNPJ) = ZELVA.SO_NUMERO(:CPF_CNPJ)"));
    outras.SQL.Add(QStringLiteral(" ORDER BY ID_ENTIDADE"));
    outras.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    outras.ParamByName(QStringLiteral("TIPO_ENTIDADE")).SetAsString(tipo);
    outras.ParamByName(QStringLiteral("CPF_CNPJ")).SetAsString(documento);
    outras.Open();
    for (outras.First(); !outras.Eof(); outras.Next()) {
        // One individual may be registered several times under the same CPF if the state
        // registrations differ. With "ISENTO" stored, a new "12.345" is skipped as no conflict,
        // while a new "isento" is refused.
        if (tipo == u"F" && semPontuacao(outras.FieldByName(QStringLiteral("RG_INSCRICAO")).AsString()) != semPontuacao(rg))
            continue;
        const QString nome = tipo == u"J"   ? QStringLiteral("CNPJ")
                             : tipo == u"E" ? QStringLiteral("Documento")
                                            : QStringLiteral("CPF com a Inscrição Estadual \"") + rg + u'"';
        const bool inativa = outras.FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0;
        MessageDlg(QStringLiteral("Este ") + nome
                       + (inativa ? QStringLiteral(" já está cadastrado e a Entidade encontra-se Inativa, por favor verifique!")
                                  : QStringLiteral(" já existe!")),
                   mtError, {mbOK});
        // For an individual a different registration would resolve the conflict, so after the CPF
        // the focus moves there. Coming from the registration itself, it goes back to the
        // document.
        if (tipo == u"F" && Sender == dbeCpfCnpj && dbeRgInscricao->isVisible() && dbeRgInscricao->isEnabled())
            dbeRgInscricao->setFocus();
        else
            dbeCpfCnpj->setFocus();
        Abort();
    }
}

// Result 1 from ValidaInscricaoEstadual is the one treated as invalid. The document check then
// runs again, because for individuals a repeated CPF is judged together with the registration just
// typed.
void TF_Entidade2_Detalhe::dbeRgInscricaoExit(QObject* Sender)
{
    const QString tipo = qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString();
    if ((tipo == u"J" || tipo == u"F") && PegaConfiguracao(QStringLiteral("VALIDAR_INSCRICAO_ESTADUAL")).toInt() == 1
        && EmpresaNoBrasil()
        && ValidaInscricaoEstadual(qryEntidade.FieldByName(QStringLiteral("RG_INSCRICAO")).AsString(),
                                   qryEntidade.FieldByName(QStringLiteral("UF")).AsString())
               == 1)
        erro(QStringLiteral("A Inscrição Estadual não é válida !"), dbeRgInscricao);
    dbeCpfCnpjExit(Sender);
}

// A warning without Abort: focus returns to the name, but the calling code carries on.
void TF_Entidade2_Detalhe::dbeNomeExit(QObject*)
{
    if (!qryEntidade.Active() || !qryEntidade.FieldByName(QStringLiteral("NOME")).AsString().isEmpty())
        return;
    MessageDlg(QStringLiteral("O campo Nome deve ser preenchido! "), mtInformation, {mbOK});
    dbeNome->setFocus();
}

// Returns true when the save may go on. It is stricter than recusaDocumentoRepetido in that it
// ignores type and registration, so an individual's second entry with the same CPF is refused
// here. It compares the text as stored, punctuation included, and answers by result instead of
// aborting.
bool TF_Entidade2_Detalhe::VerificaCPFCNPJDuplicado()
{
    if (!EmEdicao() || Estrangeira() || !EmpresaNoBrasil())
        return true;
    const QString documento = qryEntidade.FieldByName(QStringLiteral("CPF_CNPJ")).AsString();
    if (documento.trimmed().isEmpty()) {
        MessageBox(QStringLiteral("O campo CPF/CNPJ não pode ser nulo."), QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
        dbeCpfCnpj->setFocus();
        return false;
    }
    TQuery outra(QStringLiteral("Data_Base"));
    outra.SQL.Add(QStringLiteral("SELECT /*PRG#4370*/ NOME, CODIGO_ENTIDADE FROM ZELVA_VEN.ENTIDADE"));
    outra.SQL.Add(QStringLiteral(" WHERE ID_ENTIDADE <> :ID_ENTIDADE AND CPF_CNPJ = :CPF_CNPJ"));
    outra.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    outra.ParamByName(QStringLiteral("CPF_CNPJ")).SetAsString(documento);
    outra.Open();
    if (outra.IsEmpty())
        return true;
    const QString entidade = QStringLiteral("\"%1\" (código %2)")
                                 .arg(outra.FieldByName(QStringLiteral("NOME")).AsString(),
                                      outra.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString());
    MessageBox(QStringLiteral("A entidade %1 já possui o CPF/CNPJ \"%2\".").arg(entidade, documento), QStringLiteral("Mensagem"),
               MB_OK | MB_ICONWARNING);
    dbeCpfCnpj->setFocus();
    return false;
}

bool TF_Entidade2_Detalhe::VerificaCEPCadastrado(const QString& CEP) { return CepCadastrado(CEP); }

// Completes the address from the postal code, by web service or from the local tables as
// configured. The CEP search calls it as well on the local route, so a picked code and a typed one
// are treated alike.
void TF_Entidade2_Detalhe::dbeCepExit(QObject*)
{
    if (Estrangeira() || !EmEdicao())
        return;
    const QString cep = qryEntidade.FieldByName(QStringLiteral("CEP")).AsString();
    const auto poe = [this](const char* campo, const QString& valor) {
        qryEntidade.FieldByName(QString::fromLatin1(campo)).SetAsString(valor);
    };
    if (Configuracao("UTILIZA_WEBSERVICE_CEP") == 1) {
        // 0 means found, -1 not found, and anything else is reported as a communication failure.
        // Dados is read only after a 0.
        const int resposta = F_CEP_Detalhe->Consulta(cep);
        if (resposta == -1)
            erro(kCepNaoEncontrado, dbeCep);
        if (resposta != 0)
            erro(kFalhaComunicacao, dbeCep);
        const TDadosCEP& d = F_CEP_Detalhe->Dados;
        // Asks before replacing a street that is already filled in; a blank one is filled without
        // asking. Answering no aborts before the first write, so the address stays whole.
        if (!qryEntidade.FieldByName(QStringLiteral("ENDERECO")).AsString().trimmed().isEmpty()
            && MessageDlg(QStringLiteral("Atualizar o campos?\rEndereço: ") + d.Endereco + QStringLiteral("\rBairro: ") + d.Bairro
                              + QStringLiteral("\rCidade: ") + d.Municipio + u'-' + d.UF,
                          mtConfirmation, mbYesNo)
                   != mrYes)
            Abort();
        poe("ENDERECO", d.Endereco);
        poe("BAIRRO", d.Bairro);
        poe("CIDADE", d.Municipio);
        poe("UF", d.UF);
        dbeNumero->setFocus();
        return;
    }
    // An unregistered code brings a warning, not a refusal, and takes the focus back only on a new
    // row. The street is filled only when empty, so one typed by hand survives.
    if (!cep.isEmpty()) {
        if (!VerificaCEPCadastrado(cep)) {
            MessageBox(MensagemCepNaoCadastrado(dbeCep->text()), QStringLiteral("Mensagem"),
                       MB_OK | MB_ICONWARNING);
            if (qryEntidade.State() == dsInsert)
                dbeCep->setFocus();
        } else if (qryEntidade.FieldByName(QStringLiteral("ENDERECO")).AsString().isEmpty()) {
            poe("ENDERECO", LogradouroCep(cep));
        }
    }
    const std::optional<TCidadeCep> cidade = CidadeDoCep(cep);
    // The setting decides what an unknown code does to the city. When off, the present city stays,
    // or the one from the entity list is copied if situacao is "A". When on, city and state are
    // cleared, and the post then refuses the row until they are filled.
    if (PegaConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() != 1) {
        if (cidade) {
            poe("CIDADE", cidade->Descricao);
            poe("UF", cidade->UF);
        } else if (situacao == u"A" && F_Entidade2 && F_Entidade2->qryEntidades.Active()) {
            poe("CIDADE", F_Entidade2->qryEntidades.FieldByName(QStringLiteral("CIDADE")).AsString());
            poe("UF", F_Entidade2->qryEntidades.FieldByName(QStringLiteral("UF")).AsString());
        }
    } else {
        poe("CIDADE", cidade ? cidade->Descricao : QString());
        poe("UF", cidade ? cidade->UF : QString());
    }
    if (!cep.isEmpty() && !CepComCidadeValida(cep))
        MessageDlg(kCepInvalido, mtWarning, {mbOK});
}

// The row enters edit mode only after the search has an outcome, so a cancelled search leaves it
// in browse. The local route stores the code and lets dbeCepExit fill the rest; the web route
// already holds the full address and writes it directly, without asking.
void TF_Entidade2_Detalhe::sbPesquisaCEPClick()
{
    if (!sbPesquisaCEP->isEnabled())
        return;
    const auto editando = [this] {
        if (qryEntidade.State() == dsBrowse)
            qryEntidade.Edit();
    };
    if (Configuracao("UTILIZA_WEBSERVICE_CEP") != 1) {
        dbeCep->setFocus();
        const QVariant cep = PesquisaGlobal2Aberta().Open(SqlPesquisaCep(), 1, 3, 1, pgWordSearch);
        if (cep.isNull() || !cep.isValid())
            return;
        editando();
        qryEntidade.FieldByName(QStringLiteral("CEP")).SetValue(cep);
        dbeCepExit(dbeCep);
        return;
    }
    const int resposta = F_CEP_Detalhe->Pesquisa();
    // The one result that ends silently, and it does so before the row is put in edit.
    if (resposta == -2)
        return;
    editando();
    if (resposta == -1)
        erro(kCepNaoEncontrado, dbeCep);
    if (resposta != 0)
        erro(kFalhaComunicacao, dbeCep);
    const TDadosCEP& d = F_CEP_Detalhe->Dados;
    qryEntidade.FieldByName(QStringLiteral("CEP")).SetAsString(d.CEP);
    qryEntidade.FieldByName(QStringLiteral("ENDERECO")).SetAsString(d.Endereco);
    qryEntidade.FieldByName(QStringLiteral("BAIRRO")).SetAsString(d.Bairro);
    qryEntidade.FieldByName(QStringLiteral("CIDADE")).SetAsString(d.Municipio);
    qryEntidade.FieldByName(QStringLiteral("UF")).SetAsString(d.UF);
    dbeNumero->setFocus();
}

void TF_Entidade2_Detalhe::sbCadastroCepClick()
{
    TF_CepCadastro cadastro;
    ShowModal(cadastro);
}

// The chosen document goes through dbeCpfCnpjExit as if typed, so validation and the duplicate
// check apply to it. Abroad the column takes the configured document name, or "CPF/CNPJ" when that
// is blank.
void TF_Entidade2_Detalhe::sbPesquisaCPF_CNPJClick()
{
    if (!sbPesquisaCPF_CNPJ->isEnabled())
        return;
    dbeCpfCnpj->setFocus();
    QString titulo = QStringLiteral("CPF/CNPJ");
    if (!EmpresaNoBrasil()) {
        const QString proprio = Q_ConfigZelva
                                    .FieldByName(qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == u"F"
                                                     ? QStringLiteral("EXTERIOR_NOMENCLATURA_FISICA")
                                                     : QStringLiteral("NOMENCLATURA_REGISTRO_EXTERIOR"))
                                    .AsString()
                                    .trimmed();
        if (!proprio.isEmpty())
            titulo = proprio;
    }
    const QVariant documento = PesquisaGlobal2Aberta().Open(
        QStringLiteral("select nome \"Razão Social\", cpf_cnpj ") + ColunaEntreAspas(titulo)
            + QStringLiteral(", codigo_entidade \"Código\" from zelva_ven.entidade"),
        2, 1, 1, pgWordSearch);
    if (documento.isNull() || !documento.isValid())
        return;
    if (qryEntidade.State() == dsBrowse)
        qryEntidade.Edit();
    qryEntidade.FieldByName(QStringLiteral("CPF_CNPJ")).SetValue(documento);
    dbeCpfCnpjExit(dbeCpfCnpj);
}

// Assigning the code from here does not go through the field's exit, so the handler is called by
// hand to bring in the description.
void TF_Entidade2_Detalhe::b_paisClick()
{
    if (!b_pais->isEnabled())
        return;
    const QVariant codigo = PesquisaGlobal2Aberta().Open(
        QStringLiteral("select codigo_pais \"Código\", descricao \"País\" from zelva_fis.pais"), 1, 2, 1, pgWordSearch);
    if (codigo.isNull() || !codigo.isValid())
        return;
    if (qryEntidade.State() == dsBrowse)
        qryEntidade.Edit();
    qryEntidade.FieldByName(QStringLiteral("CODIGO_PAIS")).SetValue(codigo);
    dbeCodigoPaisExit(dbeCodigoPais);
}

// The description is derived from the code and rewritten each time; a null code empties it without
// a look-up.
void TF_Entidade2_Detalhe::dbeCodigoPaisExit(QObject*)
{
    if (!EmEdicao())
        return;
    const QVariant codigo = qryEntidade.FieldByName(QStringLiteral("CODIGO_PAIS")).Value();
    const QVariant descricao = codigo.isNull() ? QVariant()
                                               : PegaValorCampo(QStringLiteral("ZELVA_FIS.PAIS"), QStringLiteral("DESCRICAO"),
                                                                QStringLiteral("CODIGO_PAIS"), QString(), codigo);
    qryEntidade.FieldByName(QStringLiteral("DESCRICAO_PAIS")).SetValue(descricao);
}

// The last barrier before the row is saved: each failed check aborts the post. It repeats checks
// from the exit handlers because a field may never have been entered. It also completes the row on
// the way, with the foreign document, the country ID and possibly the temporary mark.
void TF_Entidade2_Detalhe::qryEntidadeBeforePost(TQuery& q)
{
    const auto texto = [&q](const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString(); };
    const QString tipo = texto("TIPO_ENTIDADE");

    // Phones.
    if (Configuracao("OBRIGATORIEDADE_TELEFONE") == 1 && Configuracao("UTILIZA_TELEMARKETING") == 0 && texto("FONE").isEmpty())
        erro(QStringLiteral("É necessário informar o Telefone, por favor verifique! "), dbeFone);
    // Blank numbers are skipped, so only the rule above can make a phone compulsory.
    if (PegaConfiguracao(QStringLiteral("UTILIZA_TELEMARKETING")).toInt() == 0) {
        for (auto [campo, kind] : {std::pair{"FONE", "T"}, std::pair{"FAX", "F"}, std::pair{"CELULAR", "C"}})
            if (!texto(campo).isEmpty() && !ValidaTelefone(0, texto(campo), QString::fromLatin1(kind)))
                Abort();
    }
    // The address.
    TField& cep = q.FieldByName(QStringLiteral("CEP"));
    // Null and blank differ here. With situacao "N" both are refused; otherwise a null code passes
    // while one made of spaces does not.
    if ((situacao == u"N" && cep.AsString().trimmed().isEmpty()) || (!cep.IsNull() && cep.AsString().trimmed().isEmpty()))
        erro(QStringLiteral("O Campo CEP não pode ser nulo! "), dbeCep);
    endereco = texto("ENDERECO");
    if (!EnderecoSuficiente(endereco))
        erro(QStringLiteral("O campo endereço deve conter mais que três caracteres, diferentes de pontos e espaços! "), dbeEndereco);
    if (texto("NUMERO").trimmed().isEmpty())
        erro(QStringLiteral("O Campo Número não pode ser nulo! "), dbeNumero);
    if (texto("BAIRRO").trimmed().isEmpty())
        erro(QStringLiteral("O Campo Bairro não pode ser nulo! "), dbeBairro);
    if (texto("CIDADE").trimmed().isEmpty())
        erro(QStringLiteral("O Campo Cidade não pode ser nulo! "), dbeCidade);
    // The documents.
    TField& rg = q.FieldByName(QStringLiteral("RG_INSCRICAO"));
    if (!rg.IsNull() && rg.AsString().trimmed().isEmpty()) {
        MessageBox(QStringLiteral("O campo \"RG/Inscr. Est.\" não pode ser nulo."), QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
        Abort();
    }
    // Gives a foreign entity its own code as document, as ApresentaFormaJuridica does, and must
    // precede the owner look-up below, which searches by this field.
    if (tipo == u"E" && texto("CPF_CNPJ").isEmpty())
        q.FieldByName(QStringLiteral("CPF_CNPJ")).SetAsString(texto("CODIGO_ENTIDADE"));
    if (!ValidaDocumento())
        Abort();
    // Narrower than the exit handler, which also checks individuals; here only companies are held
    // back.
    if (tipo == u"J" && EmpresaNoBrasil() && PegaConfiguracao(QStringLiteral("VALIDAR_INSCRICAO_ESTADUAL")).toInt() == 1
        && ValidaInscricaoEstadual(texto("RG_INSCRICAO"), texto("UF")) == 1)
        erro(QStringLiteral("A Inscrição Estadual não é válida !"));
    // The city was already required above, so what this adds is the state.
    if (PegaConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1
        && (texto("CIDADE").isEmpty() || texto("UF").isEmpty()))
        erro(QStringLiteral("É necessário informar a Cidade !"));
    // The country: a foreign entity's own, a domestic one the company's
    // when the company is in Brazil or Paraguay.
    const auto idPais = [](const QVariant& codigo) {
        return codigo.isNull() ? QVariant()
                               : PegaValorCampo(QStringLiteral("ZELVA_FIS.PAIS"), QStringLiteral("ID_PAIS"),
                                                QStringLiteral("CODIGO_PAIS"), QString(), codigo);
    };
    // ID_PAIS is rewritten on every post. A company with code 55 gives its domestic entities the
    // ID found for 55; with a code other than the two tested, the value stays null and clears the
    // field.
    const int paisEmpresa = Configuracao("CODIGO_PAIS_EMPRESA");
    QVariant pais;
    if (tipo == u"E")
        pais = idPais(q.FieldByName(QStringLiteral("CODIGO_PAIS")).Value());
    else if (paisEmpresa == 55 || paisEmpresa == 5860)
        pais = idPais(paisEmpresa);
    q.FieldByName(QStringLiteral("ID_PAIS")).SetValue(pais);
    // NUMERO_RG is a separate field from RG_INSCRICAO, so "ISENTO" there does not meet this rule.
    // It holds for companies abroad too.
    if (tipo == u"F" && texto("NUMERO_RG").trimmed().isEmpty())
        erro(QStringLiteral("Para Pessoa Física, é necessário preencher o campo RG! Por favor, verifique! "));
    if (!ValidaEmail(texto("E_MAIL")))
        erro(QStringLiteral("Atenção! Este email é inválido! Por favor verifique!"));
    // Closed and reopened so that the query runs for the document now in the row. A birth date is
    // demanded when that document is found and either third-party control is ticked.
    Q_Proprietario.Close();
    Q_Proprietario.ParamByName(QStringLiteral("CPF_CNPJ")).SetAsString(texto("CPF_CNPJ"));
    Q_Proprietario.Open();
    if (!Q_Proprietario.IsEmpty() && q.FieldByName(QStringLiteral("DATA_NASCIMENTO")).IsNull()
        && (cbTerceiro->isChecked() || rbTerceiro->isChecked()))
        erro(QStringLiteral("É Necessário Informar a Data de Nascimento! "), dbeDataNascimento);
    // Placed after the field checks, so a row refused by one of them never gets this far. The
    // billing e-mail check comes after PostaEmail and can still stop the post.
    AlteraDocumentoPecuarista();
    PostaEmail();
    if (!VerificaEmailFaturamento())
        Abort();
}

}  // namespace zelva
