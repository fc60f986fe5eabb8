#include "entities/customer/U_Entidade2_Cliente.h"

#include "entities/customer/ClienteFixture.h"
#include "platform/ui/DataControls.h"

namespace zelva::test {
namespace {

// Closing the customer form: the question about pending changes, then the
// owner and sales-agent checks of the registration type.
class FechamentoCliente : public ClienteTeste {
protected:
    // "Rede" asks for owners and agents; client type 14 needs no owner (the
    // demo's type 3 is an ordinary one).
    FechamentoCliente()
        : ClienteTeste(QStringLiteral("INSERT INTO ZELVA_FIN.TIPO_CLIENTE (SEQUENCIAL_TIPO_CLIENTE, CODIGO_TIPO_CLIENTE, DESCRICAO)"
                                      " VALUES (91, 14, 'Produtor rural');"))
    {
    }

    // Customer 1001 as "Rede" of a client type, its entity registered then,
    // without owners or agents unless asked for.
    TF_Entidade2_Cliente& rede(const char* cadastro, int sequencialTipoCliente, bool comAgente)
    {
        run(QStringLiteral("UPDATE ZELVA_VEN.ENTIDADE SET DATA_CADASTRO = TO_DATE('%1', 'DD/MM/YYYY HH24:MI')"
                           " WHERE CODIGO_ENTIDADE = 1001;"
                           "UPDATE ZELVA_FIN.CLIENTE SET ID_TIPO_CADASTRO = 3, SEQUENCIAL_TIPO_CLIENTE = %2"
                           " WHERE CODIGO_CLIENTE = 1001;"
                           "DELETE FROM ZELVA_FIN.CLIENTE_PROPRIETARIO WHERE CODIGO_CLIENTE = 1001;"
                           "DELETE FROM ZELVA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = 1001;")
                .arg(QString::fromLatin1(cadastro))
                .arg(sequencialTipoCliente));
        if (comAgente)
            run(QStringLiteral("INSERT INTO ZELVA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE,"
                               " CODIGO_REPRESENTANTE, PERIODICIDADE_VISITA) VALUES (1, 1001, 9101, 'S')"));
        return cliente(1001);
    }
};

// The checks start the day after 05/01/2004 (that day with a time of day
// counts); client type 14 skips the owner but not the agent.
TEST_F(FechamentoCliente, TheOwnerAndAgentChecksByRegistrationDateAndClientType)
{
    const struct {
        const char* caso;
        const char* cadastro;
        int tipoCliente;  // SEQUENCIAL_TIPO_CLIENTE: 91 is code 14
        bool comAgente;
        const char* mensagem;  // nullptr: the form closes
    } casos[] = {
        {"on the cut-off day", "05/01/2004 00:00", 3, false, nullptr},
        {"before it", "31/12/2003 00:00", 3, false, nullptr},
        {"the cut-off day, with a time", "05/01/2004 10:30", 3, false, "É necessário incluir o proprietário"},
        {"a day later", "06/01/2004 00:00", 3, true, "É necessário incluir o proprietário"},
        {"client type 14 without agent", "06/01/2004 00:00", 91, false, "É necessário incluir o Agente de Venda!"},
        {"client type 14 with an agent", "06/01/2004 00:00", 91, true, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TF_Entidade2_Cliente& f = rede(c.cadastro, c.tipoCliente, c.comAgente);
        ASSERT_EQ(f.DBEdit20->text(), QStringLiteral("3"));
        // Nothing changed: no question, only the closing checks.
        if (c.mensagem)
            responder.expectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_EQ(f.PodeFechar(), c.mensagem == nullptr);
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
        form.reset();
    }
}

// Opened and left with nothing changed, the customer's form asks nothing.
TEST_F(FechamentoCliente, LeavingUnchangedAsksNothing)
{
    TF_Entidade2_Cliente& c = cliente(1001);
    EXPECT_TRUE(c.PodeFechar());
}

// An inactive entity's customer is only shown, yet closing it still asks,
// and Yes saves it as "Grava" would: the entity's data copied in and the
// role link put back.
TEST_F(FechamentoCliente, AnInactiveEntitysCloseAsksAndYesRunsTheWholeSave)
{
    const int id = idDe(1002);
    run(QStringLiteral("UPDATE ZELVA_VEN.ENTIDADE SET FONE = '(31) 3000-1234' WHERE CODIGO_ENTIDADE = 1002;"
                       "DELETE FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = %1 AND ID_TIPO_ENTIDADE = 11;")
            .arg(id));
    TF_Entidade2_Cliente& c = cliente(1002);
    ASSERT_TRUE(c.dbeCEP->isReadOnly()) << "shown read-only";
    campoCliente("CONTATO").SetAsString(QStringLiteral("Setor de compras"));

    responder.expectMessage(QStringLiteral("Deseja gravar os dados?"), mrCancel);
    EXPECT_FALSE(c.PodeFechar());
    EXPECT_EQ(value(QStringLiteral("SELECT NVL(CONTATO, '-') FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 1002")),
              QStringLiteral("-"));

    responder.expectMessage(QStringLiteral("Deseja gravar os dados?"), mrYes);
    EXPECT_TRUE(c.PodeFechar());
    EXPECT_EQ(value(QStringLiteral("SELECT CONTATO || '|' || FONE FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 1002")),
              QStringLiteral("Setor de compras|(31) 3000-1234"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = %1"
                                   " AND ID_TIPO_ENTIDADE = 11")
                        .arg(id)),
              QStringLiteral("1"));
    EXPECT_NE(c.qryCliente.State(), dsEdit) << "nothing left to save";
}

}  // namespace
}  // namespace zelva::test
