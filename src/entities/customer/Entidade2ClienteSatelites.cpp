// The customer's satellite lists: their queries, the save of the customer
// they need first, and their buttons. Each list writes its own table at
// once; none of it waits for the customer's "Grava".
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include "entities/customer/AbasCliente.h"
#include "entities/customer/ClienteRegras.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_Cliente_Detalhe_EspCobranca.h"
#include "entities/customer/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"
#include "entities/customer/U_Entidade2_Cliente_Grupo.h"
#include "entities/customer/U_Entidade2_Cliente_Itens_Instrucao_Cobranca.h"
#include "entities/customer/U_Entidade2_Cliente_Local_Entrega.h"
#include "entities/roles/U_Entidade2_Representante.h"
#include "entities/registry/ListasEntidade.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/DetailGridRules.h"
#include "frame/forms/FormRules.h"
#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "platform/shell/FileOpener.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace zelva {

using namespace abas;

namespace {

// Builds the customer form's satellite lists and runs their buttons. defineConsultasSatelites
// gives the lists their SQL, insert defaults and checks before posting, ligaSatelites ties grids
// and buttons to the handlers, and abreSatelites reads the lists for the customer current in
// qryCliente. Several handlers save the customer first and then open a dialog on the list's own
// query. There the AfterInsert and BeforePost hooks fill keys, defaults and display columns. The
// queries must be defined before they are opened, and whatever moves to another customer has to
// open them again.
const QString kExcluiRegistro = QStringLiteral("Deseja excluir registro?");

// A list's dialog, made for this use and released after it: a new row
// or the current one, the list read again for the customer afterwards.
template <class Dialogo>
void abreDetalhe(TF_Entidade2_Cliente& cliente, TQuery& lista, bool novo)
{
    // Only a change needs a current row. A new row goes on to the dialog even when the list is
    // empty or closed.
    if (!novo && (!lista.Active() || lista.IsEmpty()))
        return;
    // The dialog lives on the stack, so it is destroyed on return, also when one of its calls
    // throws.
    Dialogo dialogo(cliente);
    if (novo)
        dialogo.NovoRegistro(lista);
    else
        dialogo.AlteraRegistro(lista);
}

}  // namespace

// Runs once per form, before abreDoCliente opens any of these queries, because that sets a
// CODIGO_CLIENTE parameter which exists only in the SQL given here. Columns that come from a join,
// a DECODE or a view are absent from the write statements, so the hooks below have to fill them
// when a row changes on screen.
void TF_Entidade2_Cliente::defineConsultasSatelites()
{
    // The select brings the key and every column that the insert and update below name. A column
    // added to one of the three has to be added to the others, or its parameter has no field to
    // take a value from.
    defineLista(qryLocalEntrega, this,
           {"SELECT /*PRG#4366*/ L.SEQUENCIAL_LOCAL_ENTREGA, L.CODIGO_CLIENTE, L.CODIGO_LOCAL, L.CODIGO_CIDADE, L.UF, L.CIDADE,",
            "       L.BAIRRO, L.ENDERECO, L.NUMERO, L.CEP, L.TELEFONE, L.CNPJ_COBRANCA, L.RAZAO_SOCIAL, L.INSCRICAO_ESTADUAL,",
            "       L.NUMERO_MATRICULA, L.ITINERARIO, L.PONTO_REFERENCIA, L.LATITUDE, L.LONGITUDE",
            "  FROM ZELVA_FIN.LOCAL_ENTREGA L",
            " WHERE L.CODIGO_CLIENTE = :CODIGO_CLIENTE",
            " ORDER BY L.SEQUENCIAL_LOCAL_ENTREGA"});
    // The place keeps the key it was given when it was inserted, so that
    // a change or a removal made before the list is read again finds it.
    gravaListaPorLinha(qryLocalEntrega, updLocalEntrega,
                "INSERT /*PRG#4366*/ INTO ZELVA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, CODIGO_LOCAL,"
                " CODIGO_CIDADE, UF, CIDADE, BAIRRO, ENDERECO, NUMERO, CEP, TELEFONE, CNPJ_COBRANCA, RAZAO_SOCIAL,"
                " INSCRICAO_ESTADUAL, NUMERO_MATRICULA, ITINERARIO, PONTO_REFERENCIA, LATITUDE, LONGITUDE)"
                " VALUES (:SEQUENCIAL_LOCAL_ENTREGA, :CODIGO_CLIENTE, :CODIGO_LOCAL, :CODIGO_CIDADE, :UF, :CIDADE, :BAIRRO,"
                " :ENDERECO, :NUMERO, :CEP, :TELEFONE, :CNPJ_COBRANCA, :RAZAO_SOCIAL, :INSCRICAO_ESTADUAL, :NUMERO_MATRICULA,"
                " :ITINERARIO, :PONTO_REFERENCIA, :LATITUDE, :LONGITUDE)",
                "UPDATE /*PRG#4366*/ ZELVA_FIN.LOCAL_ENTREGA SET CODIGO_CLIENTE = :CODIGO_CLIENTE, CODIGO_LOCAL = :CODIGO_LOCAL,"
                " CODIGO_CIDADE = :CODIGO_CIDADE, UF = :UF, CIDADE = :CIDADE, BAIRRO = :BAIRRO, ENDERECO = :ENDERECO,"
                " NUMERO = :NUMERO, CEP = :CEP, TELEFONE = :TELEFONE, CNPJ_COBRANCA = :CNPJ_COBRANCA,"
                " RAZAO_SOCIAL = :RAZAO_SOCIAL, INSCRICAO_ESTADUAL = :INSCRICAO_ESTADUAL, NUMERO_MATRICULA = :NUMERO_MATRICULA,"
                " ITINERARIO = :ITINERARIO, PONTO_REFERENCIA = :PONTO_REFERENCIA, LATITUDE = :LATITUDE, LONGITUDE = :LONGITUDE"
                " WHERE SEQUENCIAL_LOCAL_ENTREGA = :OLD_SEQUENCIAL_LOCAL_ENTREGA",
                "DELETE /*PRG#4366*/ FROM ZELVA_FIN.LOCAL_ENTREGA WHERE SEQUENCIAL_LOCAL_ENTREGA = :OLD_SEQUENCIAL_LOCAL_ENTREGA");
    // LOCALIZACAO exists only on the client and is in none of the SQL. It puts the same text in
    // each row, and ligaSatelites looks the column up by this name to turn a click on it into
    // opening the map.
    qryLocalEntrega.AddCalculatedField(QStringLiteral("LOCALIZACAO"), TFieldType::String, 20);
    qryLocalEntrega.OnCalcFields = [](TQuery& q) {
        q.FieldByName(QStringLiteral("LOCALIZACAO")).SetAsString(QStringLiteral("Ver no mapa"));
    };
    // Gives a new place its key and its customer as soon as the row is inserted, before the
    // dialog's fields are posted.
    qryLocalEntrega.AfterInsert = [this](TQuery& q) {
        // The sequence is drawn once and used twice, for the key and for the first CODIGO_LOCAL,
        // so the two agree on a new place.
        const double sequencial = PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_LOCAL_ENTREGA"));
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        q.FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).SetAsFloat(sequencial);
        // The cast to qint64 keeps the code in plain digits. 1234567 gives "1234567", while
        // QString::number on the double itself would give "1.23457e+06" with its default six
        // significant digits.
        q.FieldByName(QStringLiteral("CODIGO_LOCAL")).SetAsString(QString::number(qint64(sequencial)));
    };

    // No write statements are set for this list. Rows are removed by the DELETE in
    // sbDelFamiliaGrupoClick and are added or changed through a dialog with a query of its own.
    // Both joins are inner, so a row whose family or group no longer exists is not listed.
    defineLista(qryGrupoCliente, this,
           {"SELECT G.CODIGO_CLIENTE, G.CODIGO_FAMILIA, G.CODIGO_GRUPO, F.NOME NOME_FAMILIA, GR.NOME NOME_GRUPO",
            "  FROM ZELVA_FIN.GRUPO_CLIENTE G, ZELVA_MAT.FAMILIA F, ZELVA_MAT.GRUPO GR",
            " WHERE F.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND GR.CODIGO_GRUPO = G.CODIGO_GRUPO",
            "   AND G.CODIGO_CLIENTE = :CODIGO_CLIENTE",
            " ORDER BY F.NOME, GR.NOME"});
    // A history that is only read here. Every TIPO other than 'B', null included, is shown as
    // 'Desbloqueado'.
    defineLista(Q_Bloqueio, this,
           {"SELECT H.ID_HISTORICO_BLOQUEIO, H.DATA, H.MOTIVO, H.TIPO, DECODE(H.TIPO, 'B', 'Bloqueado', 'Desbloqueado') DESCRICAO_TIPO,",
            "       H.USUARIO",
            "  FROM ZELVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY H.DATA"});

    // The outer join keeps an instruction in the list, with an empty DESCRICAO, when its code is
    // not in INSTRUCAO_COBRANCA. With an inner join the user could neither see nor remove it.
    defineLista(Q_Instrucao_Cliente, this,
           {"SELECT I.ID_INSTRUCAO_CLIENTE, I.CODIGO_CLIENTE, I.CODIGO_INSTRUCAO_COBRANCA, I.COMPLEMENTO, IC.DESCRICAO",
            "  FROM ZELVA_FIN.INSTRUCAO_CLIENTE I, ZELVA_FIN.INSTRUCAO_COBRANCA IC",
            " WHERE IC.CODIGO_INSTRUCAO (+) = I.CODIGO_INSTRUCAO_COBRANCA AND I.CODIGO_CLIENTE = :CODIGO_CLIENTE",
            " ORDER BY I.CODIGO_INSTRUCAO_COBRANCA"});
    // DESCRICAO belongs to the joined table and so is not written. The update leaves
    // CODIGO_CLIENTE alone: an instruction stays with the customer it was inserted for.
    gravaListaPorLinha(Q_Instrucao_Cliente, UPD_Instrucao_Cliente,
                "INSERT INTO ZELVA_FIN.INSTRUCAO_CLIENTE (ID_INSTRUCAO_CLIENTE, CODIGO_CLIENTE, CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO)"
                " VALUES (:ID_INSTRUCAO_CLIENTE, :CODIGO_CLIENTE, :CODIGO_INSTRUCAO_COBRANCA, :COMPLEMENTO)",
                "UPDATE ZELVA_FIN.INSTRUCAO_CLIENTE SET CODIGO_INSTRUCAO_COBRANCA = :CODIGO_INSTRUCAO_COBRANCA,"
                " COMPLEMENTO = :COMPLEMENTO WHERE ID_INSTRUCAO_CLIENTE = :OLD_ID_INSTRUCAO_CLIENTE",
                "DELETE FROM ZELVA_FIN.INSTRUCAO_CLIENTE WHERE ID_INSTRUCAO_CLIENTE = :OLD_ID_INSTRUCAO_CLIENTE");
    // The key comes from the sequence at insert time, so a row changed or removed right after it
    // was added can already be found by the OLD_ key.
    Q_Instrucao_Cliente.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_INSTRUCAO_CLIENTE")).SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_INSTRUCAO_CLIENTE")));
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    };

    // The species is outer joined, so an unknown one still shows its row. PADRAO 1 sorts ahead of
    // 0, which puts a default species above the others. In TIPO_COBRANCA every type besides CO, CA
    // and CH, a missing one included, reads 'À Vista'.
    defineLista(Q_Especie_Cobranca, this,
           {"SELECT E.ID_ESPECIE_COBRANCA_CLIENTE, E.CODIGO_CLIENTE, E.ID_ESPECIE_COBRANCA, E.PADRAO,",
            "       DECODE(E.PADRAO, 1, 'Sim', 'Não') PADRAO_TEXTO, EC.DESCRICAO, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,",
            "       DECODE(EC.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'À Vista') TIPO_COBRANCA",
            "  FROM ZELVA_FIN.ESPECIE_COBRANCA_CLIENTE E, ZELVA_FIN.ESPECIE_COBRANCA EC",
            " WHERE EC.ID_ESPECIE_COBRANCA (+) = E.ID_ESPECIE_COBRANCA AND E.CODIGO_CLIENTE = :CODIGO_CLIENTE",
            " ORDER BY E.PADRAO DESC, EC.DESCRICAO"});
    // Only the species and the default flag can change on an existing row. The texts shown next to
    // them are set by Q_Especie_CobrancaBeforePost or come with the next read.
    gravaListaPorLinha(Q_Especie_Cobranca, UPD_Especie_Cobranca,
                "INSERT INTO ZELVA_FIN.ESPECIE_COBRANCA_CLIENTE (ID_ESPECIE_COBRANCA_CLIENTE, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, PADRAO)"
                " VALUES (:ID_ESPECIE_COBRANCA_CLIENTE, :CODIGO_CLIENTE, :ID_ESPECIE_COBRANCA, :PADRAO)",
                "UPDATE ZELVA_FIN.ESPECIE_COBRANCA_CLIENTE SET ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA, PADRAO = :PADRAO"
                " WHERE ID_ESPECIE_COBRANCA_CLIENTE = :OLD_ID_ESPECIE_COBRANCA_CLIENTE",
                "DELETE FROM ZELVA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE ID_ESPECIE_COBRANCA_CLIENTE = :OLD_ID_ESPECIE_COBRANCA_CLIENTE");
    Q_Especie_Cobranca.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA_CLIENTE"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.sq_especie_cobranca_cliente")));
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        // A new species starts as not the default, so the permission query in
        // Q_Especie_CobrancaBeforePost runs only after the user has marked it.
        q.FieldByName(QStringLiteral("PADRAO")).SetAsInteger(0);
    };
    Q_Especie_Cobranca.BeforePost = [this](TQuery& q) { Q_Especie_CobrancaBeforePost(q); };

    // Reads from the view but writes to OCORRENCIA_CLIENTE. The key breaks ties in DATA, so of two
    // occurrences with the same date the one with the higher number comes first.
    defineLista(Q_Ocorrencia, this,
           {"SELECT * FROM ZELVA_FIN.V_OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE",
            " ORDER BY DATA DESC, SEQUENCIAL_OCORRENCIA_CLIENTE DESC"});
    // USUARIO is written on insert and left out of the update, so changing an occurrence keeps the
    // user it was recorded with.
    gravaListaPorLinha(Q_Ocorrencia, UPD_Ocorrencia,
                "INSERT INTO ZELVA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, USUARIO, HISTORICO,"
                " DATA_AGENDA, TIPO_OCORRENCIA, TIPO_CONSULTA, BV_MOTIVO_OCORRENCIA, DESCRICAO_MOTIVO_OCORRENCIA)"
                " VALUES (:SEQUENCIAL_OCORRENCIA_CLIENTE, :CODIGO_CLIENTE, :DATA, :USUARIO, :HISTORICO, :DATA_AGENDA,"
                " :TIPO_OCORRENCIA, :TIPO_CONSULTA, :BV_MOTIVO_OCORRENCIA, :DESCRICAO_MOTIVO_OCORRENCIA)",
                "UPDATE ZELVA_FIN.OCORRENCIA_CLIENTE SET DATA = :DATA, HISTORICO = :HISTORICO, DATA_AGENDA = :DATA_AGENDA,"
                " TIPO_OCORRENCIA = :TIPO_OCORRENCIA, TIPO_CONSULTA = :TIPO_CONSULTA, BV_MOTIVO_OCORRENCIA = :BV_MOTIVO_OCORRENCIA,"
                " DESCRICAO_MOTIVO_OCORRENCIA = :DESCRICAO_MOTIVO_OCORRENCIA"
                " WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = :OLD_SEQUENCIAL_OCORRENCIA_CLIENTE",
                "DELETE FROM ZELVA_FIN.OCORRENCIA_CLIENTE WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = :OLD_SEQUENCIAL_OCORRENCIA_CLIENTE");
    // The defaults form a combination that Q_OcorrenciaBeforePost accepts as it stands: type "O"
    // asks for no reason, and the reason starts at 0.
    Q_Ocorrencia.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        q.FieldByName(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.sq_ocorrencia_cliente")));
        q.FieldByName(QStringLiteral("DATA")).SetAsDateTime(PegaDataServidor());
        q.FieldByName(QStringLiteral("TIPO_OCORRENCIA")).SetAsInteger(0);
        q.FieldByName(QStringLiteral("TIPO_CONSULTA")).SetAsString(QStringLiteral("O"));
        q.FieldByName(QStringLiteral("BV_MOTIVO_OCORRENCIA")).SetAsInteger(0);
    };
    Q_Ocorrencia.BeforePost = [this](TQuery& q) { Q_OcorrenciaBeforePost(q); };

    // The properties list has its definition in a method of its own; ligaSatelites below wires its
    // grid and buttons with the rest.
    definePropriedades();
    // Sorting by number puts code 10 after 9 and not after 1, as text would. TO_NUMBER makes the
    // query fail if a code is not numeric. The text shown is code, dash and description, cut at
    // 100 characters.
    defineLista(Q_ModalidadeFrete, this,
           {"SELECT CODIGO_MODALIDADE_FRETE, SUBSTR(CODIGO_MODALIDADE_FRETE || ' - ' || DESCRICAO, 1, 100) DESCRICAO_MODALIDADE",
            "  FROM ZELVA_FIS.MODALIDADE_FRETE_NFE ORDER BY TO_NUMBER(CODIGO_MODALIDADE_FRETE)"});

    // Lists only agents not marked as removed, since SpeedButton3Click keeps the row and fills
    // DATA_EXCLUSAO. An agent may be found in ENTIDADE, in REPRESENTANTE or in neither: the trade
    // name and ID_ENTIDADE come from the first and fall back to the second. When both lack the id
    // it is null, which SpeedButton17Click tests. Weekdays run from 1 for Sunday to 7 for
    // Saturday, and another number gives an empty name.
    defineLista(Q_ClienteRepresentante, this,
           {"SELECT CR.ID_CLIENTE_REPRESENTANTE, CR.CODIGO_CLIENTE, CR.CODIGO_REPRESENTANTE, CR.PERIODICIDADE_VISITA,",
            "       DECODE(CR.PERIODICIDADE_VISITA, 'S', 'Semanal', 'B', 'Bi-Semanal', 'Q', 'Quinzenal', 'M', 'Mensal',",
            "              'D', 'Diário', CR.PERIODICIDADE_VISITA) DESCRICAO_PERIODICIDADE,",
            "       CR.ROTA_VISITA, CR.SEQUENCIA_VISITA, CR.MEDIA_COMPRA, CR.LIMITE_PEDIDO,",
            "       CR.DIA_VISITA, CR.DIA_VISITA2, CR.DIA_MES_VISITA,",
            "       DECODE(CR.DIA_VISITA, 1, 'Domingo', 2, 'Segunda', 3, 'Terça', 4, 'Quarta', 5, 'Quinta', 6, 'Sexta',",
            "              7, 'Sábado') DESC_DIA_VISITA,",
            "       DECODE(CR.DIA_VISITA2, 1, 'Domingo', 2, 'Segunda', 3, 'Terça', 4, 'Quarta', 5, 'Quinta', 6, 'Sexta',",
            "              7, 'Sábado') DESC_DIA_VISITA2,",
            "       CR.DATA_EXCLUSAO, CR.USUARIO_EXCLUSAO, NVL(E.NOME_FANTASIA, R.NOME_FANTASIA) FANTASIA, R.RAZAO_SOCIAL,",
            "       NVL(E.ID_ENTIDADE, R.ID_ENTIDADE) ID_ENTIDADE",
            "  FROM ZELVA_FIN.CLIENTE_REPRESENTANTE CR, ZELVA_VEN.ENTIDADE E, ZELVA_FIN.REPRESENTANTE R",
            " WHERE E.CODIGO_ENTIDADE (+) = CR.CODIGO_REPRESENTANTE",
            "   AND R.CODIGO_REPRESENTANTE (+) = CR.CODIGO_REPRESENTANTE",
            "   AND CR.CODIGO_CLIENTE = :CODIGO_CLIENTE AND CR.DATA_EXCLUSAO IS NULL",
            " ORDER BY R.RAZAO_SOCIAL"});
    // A customer's agent is one row per agent: the rows the receivables
    // wrote have no id of their own, so the row is found by both codes.
    gravaListaPorLinha(Q_ClienteRepresentante, UPD_ClienteRepresentante,
                "INSERT INTO ZELVA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
                " PERIODICIDADE_VISITA, ROTA_VISITA, SEQUENCIA_VISITA, MEDIA_COMPRA, LIMITE_PEDIDO, DIA_VISITA, DIA_VISITA2,"
                " DIA_MES_VISITA) VALUES (:ID_CLIENTE_REPRESENTANTE, :CODIGO_CLIENTE, :CODIGO_REPRESENTANTE,"
                " :PERIODICIDADE_VISITA, :ROTA_VISITA, :SEQUENCIA_VISITA, :MEDIA_COMPRA, :LIMITE_PEDIDO, :DIA_VISITA,"
                " :DIA_VISITA2, :DIA_MES_VISITA)",
                "UPDATE ZELVA_FIN.CLIENTE_REPRESENTANTE SET CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE,"
                " PERIODICIDADE_VISITA = :PERIODICIDADE_VISITA, ROTA_VISITA = :ROTA_VISITA, SEQUENCIA_VISITA = :SEQUENCIA_VISITA,"
                " MEDIA_COMPRA = :MEDIA_COMPRA, LIMITE_PEDIDO = :LIMITE_PEDIDO, DIA_VISITA = :DIA_VISITA,"
                " DIA_VISITA2 = :DIA_VISITA2, DIA_MES_VISITA = :DIA_MES_VISITA,"
                " DATA_EXCLUSAO = :DATA_EXCLUSAO, USUARIO_EXCLUSAO = :USUARIO_EXCLUSAO"
                " WHERE CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE AND CODIGO_REPRESENTANTE = :OLD_CODIGO_REPRESENTANTE",
                "DELETE FROM ZELVA_FIN.CLIENTE_REPRESENTANTE"
                " WHERE CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE AND CODIGO_REPRESENTANTE = :OLD_CODIGO_REPRESENTANTE");
    // The final zeros in the mask make the amounts always show two decimals, so the 0 a new row
    // starts with appears as a zero amount and not as a blank.
    for (const char* valor : {"MEDIA_COMPRA", "LIMITE_PEDIDO"})
        Q_ClienteRepresentante.SetDisplayFormat(QString::fromLatin1(valor), QStringLiteral("###,###,##0.00"));
    Q_ClienteRepresentante.BeforePost = [this](TQuery& q) { Q_ClienteRepresentanteBeforePost(q); };
    // A new agent link gets an id from the sequence although updates and deletes find it by
    // customer and agent code.
    Q_ClienteRepresentante.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_CLIENTE_REPRESENTANTE"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_CLIENTE_REPRESENTANTE")));
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        q.FieldByName(QStringLiteral("PERIODICIDADE_VISITA")).SetAsString(QStringLiteral("S"));
        // The description is a DECODE of the select, so it has no value on a row that has not been
        // read back. It is set by hand and must match the text the select gives for 'S'.
        q.FieldByName(QStringLiteral("DESCRICAO_PERIODICIDADE")).SetAsString(QStringLiteral("Semanal"));
        q.FieldByName(QStringLiteral("MEDIA_COMPRA")).SetAsFloat(0);
        q.FieldByName(QStringLiteral("LIMITE_PEDIDO")).SetAsFloat(0);
    };
}

namespace {

// Whether any of a panel's buttons can be used.
bool algumHabilitado(std::initializer_list<const QToolButton*> botoes)
{
    for (const QToolButton* b : botoes)
        if (b->isEnabled())
            return true;
    return false;
}

}  // namespace

// Connects grids and buttons to their handlers; no data is read here. Each ligaLista call takes
// the buttons in the order add, change, remove, and the order matters because the numbers in the
// names do not follow it.
void TF_Entidade2_Cliente::ligaSatelites()
{
    ligaLista(view_LocalEntrega, SpeedButton2, SpeedButton4, SpeedButton5, {"MenuItem4", "Modifica2", "MenuItem5"});
    ConnectHandler(SpeedButton2, &QToolButton::clicked, this, [this] { sbInsLocalEntregaClick(); });
    ConnectHandler(SpeedButton4, &QToolButton::clicked, this, [this] { sbEditLocalEntregaClick(); });
    ConnectHandler(SpeedButton5, &QToolButton::clicked, this, [this] { sbDelLocalEntregaClick(); });
    // The click is accepted only on the LOCALIZACAO column. The column object at the current index
    // is compared with the one found by field name, so no fixed position is assumed. A grid
    // without that column, or with no current cell (index -1), does nothing.
    ConnectHandler(view_LocalEntrega, &QAbstractItemView::clicked, this, [this] {
        const TColumn* coluna = view_LocalEntrega->Columns.FindByField(QStringLiteral("LOCALIZACAO"));
        const int indice = view_LocalEntrega->currentIndex().column();
        if (coluna && indice >= 0 && &view_LocalEntrega->Columns[indice] == coluna)
            view_LocalEntregaLocalizacaoClick();
    });

    ligaLista(dbgFamiliaGrupo, sbInsFamiliaGrupo, sbEditFamiliaGrupo, sbDelFamiliaGrupo);
    ConnectHandler(sbInsFamiliaGrupo, &QToolButton::clicked, this, [this] { sbInsFamiliaGrupoClick(); });
    ConnectHandler(sbEditFamiliaGrupo, &QToolButton::clicked, this, [this] { sbEditFamiliaGrupoClick(); });
    ConnectHandler(sbDelFamiliaGrupo, &QToolButton::clicked, this, [this] { sbDelFamiliaGrupoClick(); });
    // Change and remove follow the rows of the list each time its data changes, so both are
    // disabled while it is closed or empty. The add button is left as it was.
    dsGrupoCliente.OnDataChange = [this](TDataSource&, TField*) {
        const bool linhas = qryGrupoCliente.Active() && !qryGrupoCliente.IsEmpty();
        sbEditFamiliaGrupo->setEnabled(linhas);
        sbDelFamiliaGrupo->setEnabled(linhas);
    };

    ligaLista(DBGrid13, b_add_propriedade, b_mod_propriedade, b_exclui_propriedade);
    ConnectHandler(b_add_propriedade, &QToolButton::clicked, this, [this] { b_add_propriedadeClick(); });
    ConnectHandler(b_mod_propriedade, &QToolButton::clicked, this, [this] { b_mod_propriedadeClick(); });
    ConnectHandler(b_exclui_propriedade, &QToolButton::clicked, this, [this] { b_exclui_propriedadeClick(); });

    // Here SpeedButton8 changes and SpeedButton3 removes. SpeedButton17 is outside this trio: it
    // opens the agent's own record for reading.
    ligaLista(dbgClienteRepresentante, SpeedButton1, SpeedButton8, SpeedButton3,
              {"Adiciona2", "Modifica4", "Exclui2"});
    ConnectHandler(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    ConnectHandler(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    ConnectHandler(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    ConnectHandler(SpeedButton17, &QToolButton::clicked, this, [this] { SpeedButton17Click(); });

    ligaLista(dbgInstrucaoCobranca, SpeedButton7, SpeedButton9, SpeedButton10);
    // The three buttons share one handler that tells them apart by the pointer it receives. Each
    // lambda holds its own copy of b; a reference to the loop variable would dangle after the
    // loop.
    for (QToolButton* b : {SpeedButton7, SpeedButton9, SpeedButton10})
        ConnectHandler(b, &QToolButton::clicked, this, [this, b] { SpeedButton7Click(b); });
    ligaLista(dbgEspecieCobranca, SpeedButton11, SpeedButton12, SpeedButton13);
    for (QToolButton* b : {SpeedButton11, SpeedButton12, SpeedButton13})
        ConnectHandler(b, &QToolButton::clicked, this, [this, b] { SpeedButto11Click(b); });
    ligaLista(dbgOcorrencia, SpeedButton14, SpeedButton15, SpeedButton16);
    for (QToolButton* b : {SpeedButton14, SpeedButton15, SpeedButton16})
        ConnectHandler(b, &QToolButton::clicked, this, [this, b] { SpeedButton14Click(b); });
}

// Reads one list again for the customer now in qryCliente. The parameter is set while the query is
// closed, so rows already loaded never stay on screen for another customer. With a null code the
// comparison in the SQL matches nothing and the list opens empty.
void TF_Entidade2_Cliente::abreDoCliente(TQuery& q)
{
    q.Close();
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    q.Open();
}

// To be called again whenever the current customer changes, since each list keeps the rows of the
// code it was opened with. A query passed to abre must have a CODIGO_CLIENTE parameter.
void TF_Entidade2_Cliente::abreSatelites()
{
    const auto abre = [this](TQuery& q) { abreDoCliente(q); };
    for (TQuery* q : {&qryLocalEntrega, &qryGrupoCliente, &Q_ParametroConta, &Q_Bloqueio, &Q_Instrucao_Cliente,
                      &Q_Especie_Cobranca, &Q_Ocorrencia, &Q_Entidade2_Proprietario, &Q_Entidade2_Fornecedor, &Q_Cliente_Linha,
                      &Q_Modelo_Etiqueta, &Q_Categoria_Pedido_Cliente, &qryContatoCliente, &Q_Secao, &Q_CategoriaSaida, &qryCND,
                      &Q_TabelaPreco, &Q_CNAECliente})
        abre(*q);
    // This list and the two below it are opened only when their setting is 1. Otherwise they are
    // not touched here, which is why code that uses a list should test Active() first.
    if (PegaConfiguracao(QStringLiteral("CONTROLA_DEPENDENTE")).toInt() == 1)
        abre(Q_Dependentes);
    if (PegaConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1) {
        abre(Q_Limite);
        abre(Q_Documentacao);
    }
    // Depends on the company and not on the customer, so it cannot go through abreDoCliente.
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(PegaEmpresa());
    Q_Parametros.Open();
}

// saving the customer first

bool TF_Entidade2_Cliente::gravaAntes() { return !EmEdicao() || GravaCliente(); }

// Puts the customer back in edit after a save that left it in browse. Any other state is kept:
// calling Edit is needed only from browse, and a customer still being inserted must stay so.
void TF_Entidade2_Cliente::voltaEdicao()
{
    if (qryCliente.State() == dsBrowse)
        qryCliente.Edit();
}

// The save a charge species or an occurrence makes first: only with a
// known billing CEP and a valid head-office CNPJ; its result is not
// waited for.
void TF_Entidade2_Cliente::gravaAntesComVerificacoes(bool especie)
{
    if (!EmEdicao())
        return;
    // The CEP is checked for foreign customers too; the exception below only overrides a negative
    // answer.
    bool cep = ValidaCEPCobranca(qryCliente.FieldByName(QStringLiteral("CEP_COBRANCA")).AsString());
    // A foreign customer still being inserted may go without a known CEP, but only when a charge
    // species is the reason for the save. The same customer already in edit, or an occurrence
    // (especie false), gets no such pass and is not saved.
    if (!cep && especie && Detalhe.Estrangeira() && qryCliente.State() == dsInsert)
        cep = true;
    // ValidaCNPJMatriz is not called when the CEP was refused. The caller gets no answer in either
    // case and carries on with the list.
    if (cep && ValidaCNPJMatriz())
        (void)GravaCliente();
}

// Shared by the instruction, charge species and occurrence lists. It asks nothing when there is no
// row to remove, and any answer but yes leaves the row alone.
void TF_Entidade2_Cliente::excluiComPergunta(TQuery& satelite)
{
    if (!satelite.Active() || satelite.IsEmpty())
        return;
    if (MessageDlg(kExcluiRegistro, mtConfirmation, mbYesNo) != mrYes)
        return;
    excluiRegistroAtual(satelite, {});
}

// delivery places

namespace {

// Back on the place the dialog worked on, or on the last one.
void reabreLocais(TQuery& locais, const QVariant& cliente, const QVariant& local)
{
    locais.Close();
    locais.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(cliente);
    locais.Open();
    if (!locais.Locate(QStringLiteral("CODIGO_CLIENTE;CODIGO_LOCAL"), {cliente, local}))
        locais.Last();
}

}  // namespace

// The dialog on the list of places, and the list read again afterwards,
// back on the place it worked on; what the dialog raises goes on to the
// user.
void TF_Entidade2_Cliente::abreLocalEntrega(void (TDetailGridForm::*entrada)(TQuery&), const QVariant& local)
{
    const QVariant cliente = qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
    QVariant trabalhado = local;
    // The guard holds trabalhado by reference and so sees the code assigned further down. It is
    // declared before the dialog, which is therefore destroyed first, and the list is reopened
    // only when no dialog uses it any more. It also runs when the dialog throws.
    const auto reabre = qScopeGuard([&] { reabreLocais(qryLocalEntrega, cliente, trabalhado); });
    TF_Entidade2_Cliente_Local_Entrega dialogo(*this);
    (dialogo.*entrada)(qryLocalEntrega);
    // A new place has no code until its row is inserted, so it is read from the list's current row
    // once the dialog is done. If the sequence gave 58 and the user kept it, "58" is what the list
    // is positioned on. After an exception this line is skipped and the last place is chosen.
    if (!trabalhado.isValid() && qryLocalEntrega.Active())
        trabalhado = qryLocalEntrega.FieldByName(QStringLiteral("CODIGO_LOCAL")).Value();
}

void TF_Entidade2_Cliente::sbInsLocalEntregaClick()
{
    // The result of the save does not decide whether the dialog opens. This differs from
    // sbInsFamiliaGrupoClick, which stops when the save fails.
    if (EmEdicao())
        (void)GravaCliente();
    abreLocalEntrega(&TDetailGridForm::NovoRegistro, QVariant());
}

void TF_Entidade2_Cliente::sbEditLocalEntregaClick()
{
    // The save comes ahead of the test for rows, so a customer in edit is saved even when there is
    // no place to change.
    if (EmEdicao())
        (void)GravaCliente();
    if (!qryLocalEntrega.Active() || qryLocalEntrega.IsEmpty())
        return;
    abreLocalEntrega(&TDetailGridForm::AlteraRegistro, qryLocalEntrega.FieldByName(QStringLiteral("CODIGO_LOCAL")).Value());
}

// Unlike the other handlers, this one tells the user when there is nothing to remove. It does not
// save the customer first.
void TF_Entidade2_Cliente::sbDelLocalEntregaClick()
{
    if (!qryLocalEntrega.Active() || qryLocalEntrega.IsEmpty()) {
        MessageBox(QStringLiteral("Não existe nenhum registro para ser excluído!"), QString::fromUtf8(kCaptionAdvertencia),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    const QVariant cliente = qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
    // Reopens the list after the dialog has gone, also on an exception. No place is passed because
    // the one worked on may no longer exist.
    const auto reabre = qScopeGuard([&] { reabreLocais(qryLocalEntrega, cliente, QVariant()); });
    TF_Entidade2_Cliente_Local_Entrega dialogo(*this);
    dialogo.ExcluiRegistro(qryLocalEntrega);
}

void TF_Entidade2_Cliente::view_LocalEntregaLocalizacaoClick()
{
    if (!qryLocalEntrega.Active() || qryLocalEntrega.IsEmpty())
        return;
    abreMapa(qryLocalEntrega.FieldByName(QStringLiteral("LATITUDE")).AsString(),
             qryLocalEntrega.FieldByName(QStringLiteral("LONGITUDE")).AsString());
}

// Needs both coordinates: a blank one, or one made only of spaces, ends in a warning with no
// address built. The base address comes from the settings, and a desktop that cannot open the
// result raises an exception that shows the full address.
void TF_Entidade2_Cliente::abreMapa(const QString& latitude, const QString& longitude)
{
    if (latitude.trimmed().isEmpty() || longitude.trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Os campos Latitude e Longitude precisam estar informados para que seja possível "
                                  "Visualizar a Localização no Mapa."),
                   mtWarning, {mbOK});
        return;
    }
    const QUrl endereco = EnderecoMapa(Settings::value(QStringLiteral("mapa"), QStringLiteral("endereco")), latitude, longitude);
    if (!OpenAddressWithDesktop(endereco))
        throw Exception(QStringLiteral("Não foi possível abrir o mapa em ") + endereco.toString(QUrl::FullyEncoded) + u'.');
}

// family and group (a list no tab shows)

void TF_Entidade2_Cliente::sbInsFamiliaGrupoClick()
{
    // The dialog works with the customer's code, so a failed save stops here. After a good one the
    // customer returns to edit, so that the user can go on with the form.
    if (!gravaAntes())
        return;
    voltaEdicao();
    const int codigo = qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger();
    TF_Entidade2_Cliente_Grupo dialogo(*this);
    // The arguments are customer, family, whether the row is new, and group: the flag sits between
    // the two codes. A new row passes -1 for both, while the change below passes those of the
    // current row.
    dialogo.PreparaDetalhe(codigo, -1, true, -1);
    ShowModal(dialogo);
}

void TF_Entidade2_Cliente::sbEditFamiliaGrupoClick()
{
    if (!qryGrupoCliente.Active() || qryGrupoCliente.IsEmpty())
        return;
    TF_Entidade2_Cliente_Grupo dialogo(*this);
    dialogo.PreparaDetalhe(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger(),
                           qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_FAMILIA")).AsInteger(), false,
                           qryGrupoCliente.FieldByName(QStringLiteral("CODIGO_GRUPO")).AsInteger());
    // This is the dialog's own qryGrupoCliente, not the form's list of the same name. It has to be
    // in edit before the dialog is shown.
    dialogo.qryGrupoCliente.Edit();
    ShowModal(dialogo);
}

void TF_Entidade2_Cliente::sbDelFamiliaGrupoClick()
{
    if (!qryGrupoCliente.Active() || qryGrupoCliente.IsEmpty())
        return;
    const QString pergunta = QStringLiteral("Deseja excluir esta linha (família %1 e grupo %2)?")
                                 .arg(qryGrupoCliente.FieldByName(QStringLiteral("NOME_FAMILIA")).AsString(),
                                      qryGrupoCliente.FieldByName(QStringLiteral("NOME_GRUPO")).AsString());
    if (MessageBox(pergunta, QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) != mrYes)
        return;
    TQuery exclui(QStringLiteral("Data_Base"));
    exclui.SQL.Add(QStringLiteral("DELETE FROM ZELVA_FIN.GRUPO_CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"));
    exclui.SQL.Add(QStringLiteral("   AND CODIGO_FAMILIA = :CODIGO_FAMILIA AND CODIGO_GRUPO = :CODIGO_GRUPO"));
    // The three columns together identify the row, and their names serve both as parameters and as
    // fields of the list, so the values are those of the row the user just confirmed.
    for (const char* chave : {"CODIGO_CLIENTE", "CODIGO_FAMILIA", "CODIGO_GRUPO"})
        exclui.ParamByName(QString::fromLatin1(chave)).SetValue(qryGrupoCliente.FieldByName(QString::fromLatin1(chave)).Value());
    exclui.ExecSQL();
    // With the row gone there is no pair to return to. The -1 codes are meant to match nothing,
    // which leaves the list on its last row.
    AtualizaGridFamiliaGrupo(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger(), -1, -1);
}

// Reads the list for the given customer and goes to the given family and group, or to the last row
// when that pair is not there. The customer is a parameter and need not be the one in qryCliente.
void TF_Entidade2_Cliente::AtualizaGridFamiliaGrupo(int CCliente, int CFamilia, int CGrupo)
{
    qryGrupoCliente.Close();
    qryGrupoCliente.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsInteger(CCliente);
    qryGrupoCliente.Open();
    if (!qryGrupoCliente.Locate(QStringLiteral("CODIGO_CLIENTE;CODIGO_FAMILIA;CODIGO_GRUPO"), {CCliente, CFamilia, CGrupo}))
        qryGrupoCliente.Last();
}

// sales agents

// An agent removed from the customer keeps its row, with when and by whom.
void TF_Entidade2_Cliente::SpeedButton3Click()
{
    // The permission comes first, so without it the user is neither asked nor shown anything by
    // this method; Abort ends the action here.
    if (!Detalhe.Verifica_Permissao_Manutencao_Agente())
        Abort();
    if (!Q_ClienteRepresentante.Active() || Q_ClienteRepresentante.IsEmpty())
        return;
    if (MessageDlg(kExcluiRegistro, mtConfirmation, mbYesNo) != mrYes)
        return;
    // Date and user are taken from the database session, so the mark does not depend on the
    // workstation's clock or login.
    TQuery agora(QStringLiteral("Data_Base"));
    agora.SQL.Add(QStringLiteral("SELECT SYSDATE DATA, USER USUARIO FROM DUAL"));
    agora.Open();
    Q_ClienteRepresentante.Edit();
    Q_ClienteRepresentante.FieldByName(QStringLiteral("DATA_EXCLUSAO")).SetValue(agora.FieldByName(QStringLiteral("DATA")).Value());
    Q_ClienteRepresentante.FieldByName(QStringLiteral("USUARIO_EXCLUSAO")).SetValue(agora.FieldByName(QStringLiteral("USUARIO")).Value());
    // The removal is stored through the list's UPDATE, which names both exclusion columns. The
    // callback drops the pending change, so that a row marked only in memory does not stay in the
    // list.
    gravaRegistro(Q_ClienteRepresentante, {}, [this] { Q_ClienteRepresentante.CancelUpdates(); });
    // The query filters on DATA_EXCLUSAO IS NULL, so reading it again is what takes the agent off
    // the screen. The customer parameter set at the last opening is used again.
    Q_ClienteRepresentante.Close();
    Q_ClienteRepresentante.Open();
}

void TF_Entidade2_Cliente::SpeedButton17Click()
{
    if (!Q_ClienteRepresentante.Active() || Q_ClienteRepresentante.IsEmpty())
        return;
    const TField& agente = Q_ClienteRepresentante.FieldByName(QStringLiteral("ID_ENTIDADE"));
    if (agente.IsNull()) {
        MessageDlg(QStringLiteral("O agente ") + Q_ClienteRepresentante.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString()
                       + QStringLiteral(" não tem cadastro de entidade."),
                   mtInformation, {mbOK});
        return;
    }
    // Read before Detalhe moves, because qryEntidade will then hold the agent and the way back to
    // the customer would be lost.
    const int cliente = Detalhe.qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger();
    // The representative's form receives no id when it is created, so the shared Detalhe is
    // pointed at the agent first. Every way out from here must point it back at the customer, or
    // this form would go on working with the agent's entity.
    Detalhe.PreparaDetalhe(agente.AsInteger(), false);
    try {
        TF_Entidade2_Representante representante;
        representante.AbreSomenteConsulta();
        ShowModal(representante);
    } catch (...) {
        // By the time this runs the representative's form has been destroyed, since it is local to
        // the try block. Detalhe goes back to the customer first, and then the error continues to
        // the caller.
        Detalhe.PreparaDetalhe(cliente, false);
        throw;
    }
    Detalhe.PreparaDetalhe(cliente, false);
}

// instructions, charge species, occurrences

void TF_Entidade2_Cliente::SpeedButton7Click(QAbstractButton* Sender)
{
    if (!algumHabilitado({SpeedButton7, SpeedButton9, SpeedButton10}))
        return;
    // Instructions are strict: a customer that could not be saved stops adding, changing and
    // removing alike.
    if (!gravaAntes())
        return;
    voltaEdicao();
    if (Sender == SpeedButton10) {
        excluiComPergunta(Q_Instrucao_Cliente);
        return;
    }
    abreDetalhe<TF_Entidade2_Cliente_Itens_Instrucao_Cobranca>(*this, Q_Instrucao_Cliente, Sender == SpeedButton7);
}

void TF_Entidade2_Cliente::SpeedButto11Click(QAbstractButton* Sender)
{
    if (!algumHabilitado({SpeedButton11, SpeedButton12, SpeedButton13}))
        return;
    // Here the customer's save may be skipped or may fail and the work on the list still goes on,
    // unlike with instructions.
    gravaAntesComVerificacoes(true);
    voltaEdicao();
    if (Sender == SpeedButton13) {
        excluiComPergunta(Q_Especie_Cobranca);
        return;
    }
    abreDetalhe<TF_Entidade2_Cliente_Detalhe_Especie_Cobranca>(*this, Q_Especie_Cobranca, Sender == SpeedButton11);
}

void TF_Entidade2_Cliente::SpeedButton14Click(QAbstractButton* Sender)
{
    if (!algumHabilitado({SpeedButton14, SpeedButton15, SpeedButton16}))
        return;
    // Passes false, so the exception for foreign customers does not apply. The customer is not put
    // back in edit afterwards, as the two handlers above do.
    gravaAntesComVerificacoes(false);
    if (Sender == SpeedButton16) {
        // Occurrences of type "Z" cannot be removed, and the refusal comes before any question. An
        // empty or closed list skips this test and is handled by excluiComPergunta, which simply
        // returns.
        if (Q_Ocorrencia.Active() && !Q_Ocorrencia.IsEmpty()
            && Q_Ocorrencia.FieldByName(QStringLiteral("TIPO_CONSULTA")).AsString() == u"Z") {
            MessageDlg(QStringLiteral("Operação não Permitida! Não é possivel excluir uma ocorrência do Tipo Ocorrência Sefaz."),
                       mtError, {mbOK});
            return;
        }
        excluiComPergunta(Q_Ocorrencia);
        return;
    }
    abreDetalhe<TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia>(*this, Q_Ocorrencia, Sender == SpeedButton14);
}

// Runs before a charge species is posted and leaves PADRAO as exactly 0 or 1. A value such as 2
// becomes 0 and reads 'Não'. The text is set here because it is a DECODE of the select and would
// otherwise show the old answer until the next read.
void TF_Entidade2_Cliente::Q_Especie_CobrancaBeforePost(TQuery& q)
{
    TField& padrao = q.FieldByName(QStringLiteral("PADRAO"));
    const bool ePadrao = padrao.AsInteger() == 1;
    if (!ePadrao)
        padrao.SetAsInteger(0);
    q.FieldByName(QStringLiteral("PADRAO_TEXTO")).SetAsString(ePadrao ? QStringLiteral("Sim") : QStringLiteral("Não"));
    if (!ePadrao)
        return;
    const QVariant especie = q.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value();
    TQuery permite(QStringLiteral("Data_Base"));
    // Only a species marked as default gets this far. A null PERMITE_PADRAO counts as 1, so a
    // species is refused only when it holds an explicit 0, and one that is not found passes.
    permite.SQL.Add(QStringLiteral("SELECT DESCRICAO, NVL(PERMITE_PADRAO, 1) PERMITE_PADRAO FROM ZELVA_FIN.ESPECIE_COBRANCA"));
    permite.SQL.Add(QStringLiteral(" WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"));
    permite.ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetValue(especie);
    permite.Open();
    if (!permite.IsEmpty() && permite.FieldByName(QStringLiteral("PERMITE_PADRAO")).AsInteger() == 0) {
        MessageDlg(QStringLiteral("A Espécie de cobrança ") + q.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsString()
                       + QStringLiteral(" - ") + permite.FieldByName(QStringLiteral("DESCRICAO")).AsString()
                       + QStringLiteral(", não possui permissão para ser utilizada como padrão! Por favor, verifique!"),
                   mtError, {mbOK});
        // Ends the post after the message, so the refused row is not written.
        Abort();
    }
}

// Runs before an occurrence is posted. It fills the columns that the write statements do not name,
// so that the grid shows the new text at once, and keeps the type and its reason consistent.
void TF_Entidade2_Cliente::Q_OcorrenciaBeforePost(TQuery& q)
{
    q.FieldByName(QStringLiteral("HISTORICO_REDUZIDO")).SetValue(q.FieldByName(QStringLiteral("HISTORICO")).Value());
    const QString tipo = q.FieldByName(QStringLiteral("TIPO_CONSULTA")).AsString();
    // A type without a known description leaves the column as it was; it does not stop the post.
    if (const std::optional<QString> descricao = DescricaoTipoConsulta(tipo))
        q.FieldByName(QStringLiteral("DESC_TIPO_CONSULTA")).SetAsString(*descricao);
    TField& motivo = q.FieldByName(QStringLiteral("BV_MOTIVO_OCORRENCIA"));
    // Type "B" needs a reason and 0 means none was given, which is also what a new row starts
    // with. Changing the type to "B" without choosing a reason is therefore refused.
    if (tipo == u"B") {
        if (motivo.AsInteger() == 0) {
            MessageDlg(QStringLiteral("Atenção! Quando o Tipo Ocorrência for \"SCPC Boa Vista\" o Motivo Ocorrência deve ser informado."),
                       mtWarning, {mbOK});
            Abort();
        }
    } else if (motivo.AsInteger() > 0) {
        // A reason left from an earlier choice is dropped along with its description. If the user
        // picked "B" with reason 5 and then went back to "O", the row is stored with 0 and no
        // description.
        motivo.SetAsInteger(0);
        q.FieldByName(QStringLiteral("DESCRICAO_MOTIVO_OCORRENCIA")).Clear();
    }
}

}  // namespace zelva
