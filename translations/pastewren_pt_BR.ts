<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>Pastewren by KZ ver %1</source>
        <translation>Pastewren por KZ, versão %1</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Windows error %1</source>
        <translation>Erro do Windows %1</translation>
    </message>
</context>
<context>
    <name>DataSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 TiB</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 PiB</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 EiB</translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>a folder is there, not a file</source>
        <translation>há uma pasta ali, não um arquivo</translation>
    </message>
    <message>
        <source>a named pipe is there, not a file</source>
        <translation>há um pipe nomeado ali, não um arquivo</translation>
    </message>
    <message>
        <source>a device is there, not a file</source>
        <translation>há um dispositivo ali, não um arquivo</translation>
    </message>
    <message>
        <source>it belongs to another user (user ID %1), not to you</source>
        <translation>pertence a outro usuário (ID de usuário %1), não a você</translation>
    </message>
    <message>
        <source>the name of Pastewren&apos;s folder is not plain text, and a login entry cannot hold it: move Pastewren to a folder with a plain name</source>
        <translation>o nome da pasta do Pastewren não é texto simples, e uma entrada de login não pode contê-lo: mova o Pastewren para uma pasta com um nome simples</translation>
    </message>
</context>
<context>
    <name>pastewren::NamedCopy</name>
    <message>
        <source>No snippet is named &quot;%1&quot;.</source>
        <translation>Nenhum trecho se chama “%1”.</translation>
    </message>
    <message>
        <source>No snippet is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>Nenhum trecho se chama “%1”; os mais próximos: %2.</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;.</source>
        <translation>Nenhum modelo se chama “%1”.</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>Nenhum modelo se chama “%1”; os mais próximos: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 snippets (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>“%1” corresponde a %2 trechos (%3): indique o que você quer com o grupo, como “%4”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 templates (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>“%1” corresponde a %2 modelos (%3): indique o que você quer com o grupo, como “%4”.</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering: nothing was copied.</source>
        <translation>A pasta “Snippets” não está respondendo: nada foi copiado.</translation>
    </message>
    <message>
        <source>The Templates folder is not answering: nothing was copied.</source>
        <translation>A pasta “Templates” não está respondendo: nada foi copiado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>“%1” é grande demais para copiar: tem %2, e o Pastewren copia no máximo %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: the file is gone or cannot be opened.</source>
        <translation>Não foi possível ler “%1”: o arquivo sumiu ou não pode ser aberto.</translation>
    </message>
</context>
<context>
    <name>pastewren::PopupMenu</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>S&amp;nippets</source>
        <translation>&amp;Trechos</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>A pasta “Snippets” não está respondendo.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>&amp;Snippets Folder</source>
        <translation>Pasta “&amp;Snippets”</translation>
    </message>
    <message>
        <source>&amp;Template Folder</source>
        <translation>Pasta “Te&amp;mplates”</translation>
    </message>
    <message>
        <source>Pastewren &amp;Help</source>
        <translation>A&amp;juda do Pastewren</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>S&amp;obre</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>&amp;Visitar o site</translation>
    </message>
    <message>
        <source>&amp;Email Author</source>
        <translation>&amp;Escrever ao autor</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Abrir ao fazer &amp;login</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>No snippets yet: save .txt files in the Snippets folder.</source>
        <translation>Ainda não há trechos: salve arquivos .txt na pasta “Snippets”.</translation>
    </message>
    <message>
        <source>New Te&amp;mplate from Clipboard…</source>
        <translation>Novo mo&amp;delo da área de transferência…</translation>
    </message>
    <message>
        <source>New Sni&amp;ppet from Clipboard…</source>
        <translation>Novo tre&amp;cho da área de transferência…</translation>
    </message>
    <message>
        <source>Ed&amp;it Template</source>
        <translation>Ed&amp;itar modelo</translation>
    </message>
</context>
<context>
    <name>pastewren::SnippetList</name>
    <message>
        <source>The snippet &quot;%1&quot; could not be read: the Snippets folder is not answering.</source>
        <translation>Não foi possível ler o trecho “%1”: a pasta “Snippets” não está respondendo.</translation>
    </message>
    <message>
        <source>Snippet not read</source>
        <translation>Trecho não lido</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>O trecho “%1” é grande demais para copiar: tem %2, e o Pastewren copia no máximo %3.</translation>
    </message>
    <message>
        <source>Snippet too large</source>
        <translation>Trecho grande demais</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateList</name>
    <message>
        <source>The Templates folder is not answering.</source>
        <translation>A pasta “Templates” não está respondendo.</translation>
    </message>
    <message>
        <source>No template matches “%1”.</source>
        <translation>Nenhum modelo corresponde a “%1”.</translation>
    </message>
    <message>
        <source>No templates yet: save .txt files in the Templates folder (right-click the strip, Template Folder).</source>
        <translation>Ainda não há modelos: salve arquivos .txt na pasta “Templates” (clique com o botão direito na barra, Pasta “Templates”).</translation>
    </message>
    <message>
        <source>Not read: the file is gone or cannot be opened.</source>
        <translation>Não lido: o arquivo sumiu ou não pode ser aberto.</translation>
    </message>
    <message>
        <source>Not read: the Templates folder is not answering.</source>
        <translation>Não lido: a pasta “Templates” não está respondendo.</translation>
    </message>
    <message>
        <source>Too large to copy: %1 (at most %2).</source>
        <translation>Grande demais para copiar: %1 (no máximo %2).</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateListPopup</name>
    <message>
        <source>Type to find a template</source>
        <translation>Digite para encontrar um modelo</translation>
    </message>
    <message>
        <source>Find a template</source>
        <translation>Encontrar um modelo</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Preview of the highlighted template</source>
        <translation>Prévia do modelo destacado</translation>
    </message>
</context>
<context>
    <name>pastewren::frmNewEntry</name>
    <message>
        <source>New Snippet from Clipboard</source>
        <translation>Novo trecho da área de transferência</translation>
    </message>
    <message>
        <source>New Template from Clipboard</source>
        <translation>Novo modelo da área de transferência</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Nível superior</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grupo:</translation>
    </message>
</context>
<context>
    <name>pastewren::frmPastewren</name>
    <message>
        <source>The Pastewren Help file is missing from the program folder. Cannot continue.</source>
        <translation>O arquivo de ajuda do Pastewren não está na pasta do programa. Não é possível continuar.</translation>
    </message>
    <message>
        <source>Help file missing</source>
        <translation>Arquivo de ajuda ausente</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>A pasta “Snippets” não está respondendo.</translation>
    </message>
    <message>
        <source>The program folder is not answering.</source>
        <translation>A pasta do programa não está respondendo.</translation>
    </message>
    <message>
        <source>Folder not answering</source>
        <translation>A pasta não está respondendo</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>Tem certeza de que deseja sair do Pastewren?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>About Pastewren</source>
        <translation>Sobre o Pastewren</translation>
    </message>
    <message>
        <source>Pastewren could not be set to start at login.</source>
        <translation>Não foi possível configurar o Pastewren para abrir ao fazer login.</translation>
    </message>
    <message>
        <source>Pastewren could not be stopped from starting at login.</source>
        <translation>Não foi possível impedir que o Pastewren abra ao fazer login.</translation>
    </message>
    <message>
        <source>its folder is not answering</source>
        <translation>a pasta não está respondendo</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Não foi possível gravar %1: %2.</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Abrir ao fazer login</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Texto do modelo</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>A área de transferência não contém texto.</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Nada para salvar</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Digite um nome.</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: &lt; &gt; : &quot; / \ | ? *</source>
        <translation>Um nome não pode conter nenhum destes caracteres: &lt; &gt; : &quot; / \ | ? *</translation>
    </message>
    <message>
        <source>A name cannot contain tabs, line breaks or other control characters.</source>
        <translation>Um nome não pode conter tabulações, quebras de linha ou outros caracteres de controle.</translation>
    </message>
    <message>
        <source>“%1” is a name that Windows keeps for a device. Please choose another name.</source>
        <translation>“%1” é um nome que o Windows reserva para um dispositivo. Escolha outro nome.</translation>
    </message>
    <message>
        <source>A name cannot end with a dot or a space.</source>
        <translation>Um nome não pode terminar com ponto ou espaço.</translation>
    </message>
    <message>
        <source>A name cannot begin with a space.</source>
        <translation>Um nome não pode começar com espaço.</translation>
    </message>
    <message>
        <source>The name is too long. Please choose a shorter name.</source>
        <translation>O nome é longo demais. Escolha um nome mais curto.</translation>
    </message>
    <message>
        <source>Name not accepted</source>
        <translation>Nome não aceito</translation>
    </message>
    <message>
        <source>A snippet named “%1” already exists. Replace it?</source>
        <translation>Já existe um trecho chamado “%1”. Substituí-lo?</translation>
    </message>
    <message>
        <source>A template named “%1” already exists. Replace it?</source>
        <translation>Já existe um modelo chamado “%1”. Substituí-lo?</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>Já existe</translation>
    </message>
    <message>
        <source>The snippet “%1” was not saved: the Snippets folder is not answering.</source>
        <translation>O trecho “%1” não foi salvo: a pasta “Snippets” não está respondendo.</translation>
    </message>
    <message>
        <source>The template “%1” was not saved: the Templates folder is not answering.</source>
        <translation>O modelo “%1” não foi salvo: a pasta “Templates” não está respondendo.</translation>
    </message>
    <message>
        <source>The snippet “%1” could not be saved as %2: %3.</source>
        <translation>Não foi possível salvar o trecho “%1” como %2: %3.</translation>
    </message>
    <message>
        <source>The template “%1” could not be saved as %2: %3.</source>
        <translation>Não foi possível salvar o modelo “%1” como %2: %3.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Não salvo</translation>
    </message>
    <message>
        <source>The snippet “%1” cannot be opened: its file is gone.</source>
        <translation>Não é possível abrir o trecho “%1”: o arquivo sumiu.</translation>
    </message>
    <message>
        <source>The template “%1” cannot be opened: its file is gone.</source>
        <translation>Não é possível abrir o modelo “%1”: o arquivo sumiu.</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Não é possível abrir</translation>
    </message>
    <message>
        <source>%1 could not be opened: no text editor could be started for it.</source>
        <translation>Não foi possível abrir %1: nenhum editor de texto pôde ser iniciado.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer. Copy the text again, then try once more.</source>
        <translation>O programa que detém a área de transferência não respondeu. Copie o texto de novo e tente outra vez.</translation>
    </message>
    <message>
        <source>Clipboard not answering</source>
        <translation>A área de transferência não responde</translation>
    </message>
    <message>
        <source>The text on the clipboard is too large to save: Pastewren saves at most %1.</source>
        <translation>O texto da área de transferência é grande demais para ser salvo: o Pastewren salva no máximo %1.</translation>
    </message>
    <message>
        <source>Text too large</source>
        <translation>Texto grande demais</translation>
    </message>
</context>
</TS>
