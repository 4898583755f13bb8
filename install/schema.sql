-- The local database. The programs read its columns by name.

-- The one sender of e-mails.
CREATE TABLE CONFIG (
    EMAIL_FROM     VARCHAR(120) DEFAULT '' NOT NULL PRIMARY KEY,
    EMAIL_NAME     VARCHAR(119),
    EMAIL_SUBJECT  VARCHAR(80),
    EMAIL_PORT     INTEGER,
    EMAIL_HOST     VARCHAR(120),
    EMAIL_USERNAME VARCHAR(120),
    EMAIL_PASSWORD VARCHAR(30), -- scrambled
    EMAIL_SSL      SMALLINT     -- 1: TLS and a login
);

-- Price rows, in reais.
CREATE TABLE PRECO_BASE (
    ID               SMALLINT NOT NULL PRIMARY KEY,
    TIPO             VARCHAR(25),
    PRECO_MIL_PONTOS DOUBLE PRECISION, -- a thousand stitches
    PRECO_TROCA      DOUBLE PRECISION, -- a colour block
    PRECO_PARADA     DOUBLE PRECISION, -- a needle stop
    ATIVO            SMALLINT          -- 1: in use
);

-- Machine models.
CREATE TABLE EQUIPAMENTO (
    ID         SMALLINT NOT NULL PRIMARY KEY,
    MODELO     VARCHAR(30),
    MARCA      VARCHAR(25),
    NAGULHAS   SMALLINT, -- needles
    VELOCIDADE SMALLINT, -- stitches a minute
    EXT        VARCHAR(4),
    ATIVA      SMALLINT  -- 1: in use
);

-- Hoops, in millimetres. The first by ID that takes a design prices it.
CREATE TABLE BASE_BASTIDOR (
    ID            INTEGER NOT NULL PRIMARY KEY,
    BASTIDOR      VARCHAR(30),
    LARGURA       INTEGER,
    ALTURA        INTEGER,
    PONTOS_MINIMO DOUBLE PRECISION -- the fewest stitches that are charged
);

-- Which machine has which hoops.
CREATE TABLE EQUIPAMENTO_BASTIDOR (
    ID          INTEGER NOT NULL PRIMARY KEY,
    EQUIPAMENTO SMALLINT NOT NULL,
    BASTIDOR    SMALLINT NOT NULL
);

CREATE GENERATOR GEN_EQUIPAMENTO_BASTIDOR_ID;

COMMIT;
