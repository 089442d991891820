<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>Pastewren by KZ ver %1</source>
        <translation>Pastewren di KZ, versione %1</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Windows error %1</source>
        <translation>Errore di Windows %1</translation>
    </message>
</context>
<context>
    <name>DataSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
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
        <translation>lì c&apos;è una cartella, non un file</translation>
    </message>
    <message>
        <source>a named pipe is there, not a file</source>
        <translation>lì c&apos;è una pipe con nome, non un file</translation>
    </message>
    <message>
        <source>a device is there, not a file</source>
        <translation>lì c&apos;è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it belongs to another user (user ID %1), not to you</source>
        <translation>appartiene a un altro utente (ID utente %1), non a te</translation>
    </message>
    <message>
        <source>the name of Pastewren&apos;s folder is not plain text, and a login entry cannot hold it: move Pastewren to a folder with a plain name</source>
        <translation>il nome della cartella di Pastewren non è testo semplice e una voce di accesso non può contenerlo: sposta Pastewren in una cartella con un nome semplice</translation>
    </message>
</context>
<context>
    <name>pastewren::NamedCopy</name>
    <message>
        <source>No snippet is named &quot;%1&quot;.</source>
        <translation>Nessun frammento si chiama «%1».</translation>
    </message>
    <message>
        <source>No snippet is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>Nessun frammento si chiama «%1»; i più simili: %2.</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;.</source>
        <translation>Nessun modello si chiama «%1».</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>Nessun modello si chiama «%1»; i più simili: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 snippets (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>«%1» indica %2 frammenti (%3): specifica quello che intendi con il suo gruppo, come «%4».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 templates (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>«%1» indica %2 modelli (%3): specifica quello che intendi con il suo gruppo, come «%4».</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering: nothing was copied.</source>
        <translation>La cartella «Snippets» non risponde: non è stato copiato nulla.</translation>
    </message>
    <message>
        <source>The Templates folder is not answering: nothing was copied.</source>
        <translation>La cartella «Templates» non risponde: non è stato copiato nulla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>«%1» è troppo grande per essere copiato: è di %2, e Pastewren copia al massimo %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: the file is gone or cannot be opened.</source>
        <translation>Impossibile leggere «%1»: il file non c’è più o non si può aprire.</translation>
    </message>
</context>
<context>
    <name>pastewren::PopupMenu</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>S&amp;nippets</source>
        <translation>&amp;Frammenti</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>La cartella «Snippets» non risponde.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>&amp;Snippets Folder</source>
        <translation>Cartella «&amp;Snippets»</translation>
    </message>
    <message>
        <source>&amp;Template Folder</source>
        <translation>Cartella «&amp;Templates»</translation>
    </message>
    <message>
        <source>Pastewren &amp;Help</source>
        <translation>&amp;Guida di Pastewren</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>&amp;Visita il sito web</translation>
    </message>
    <message>
        <source>&amp;Email Author</source>
        <translation>Scrivi all’&amp;autore</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Avvia all’acc&amp;esso</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Es&amp;ci</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Non impostato</translation>
    </message>
    <message>
        <source>No snippets yet: save .txt files in the Snippets folder.</source>
        <translation>Ancora nessun frammento: salva file .txt nella cartella «Snippets».</translation>
    </message>
    <message>
        <source>New Te&amp;mplate from Clipboard…</source>
        <translation>Nuovo &amp;modello dagli appunti…</translation>
    </message>
    <message>
        <source>New Sni&amp;ppet from Clipboard…</source>
        <translation>&amp;Nuovo frammento dagli appunti…</translation>
    </message>
    <message>
        <source>Ed&amp;it Template</source>
        <translation>Mo&amp;difica modello</translation>
    </message>
</context>
<context>
    <name>pastewren::SnippetList</name>
    <message>
        <source>The snippet &quot;%1&quot; could not be read: the Snippets folder is not answering.</source>
        <translation>Impossibile leggere il frammento «%1»: la cartella «Snippets» non risponde.</translation>
    </message>
    <message>
        <source>Snippet not read</source>
        <translation>Frammento non letto</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>Il frammento «%1» è troppo grande per essere copiato: è di %2, e Pastewren copia al massimo %3.</translation>
    </message>
    <message>
        <source>Snippet too large</source>
        <translation>Frammento troppo grande</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateList</name>
    <message>
        <source>The Templates folder is not answering.</source>
        <translation>La cartella «Templates» non risponde.</translation>
    </message>
    <message>
        <source>No template matches “%1”.</source>
        <translation>Nessun modello corrisponde a «%1».</translation>
    </message>
    <message>
        <source>No templates yet: save .txt files in the Templates folder (right-click the strip, Template Folder).</source>
        <translation>Ancora nessun modello: salva file .txt nella cartella «Templates» (clic destro sulla barra, Cartella «Templates»).</translation>
    </message>
    <message>
        <source>Not read: the file is gone or cannot be opened.</source>
        <translation>Non letto: il file non c&apos;è più o non si può aprire.</translation>
    </message>
    <message>
        <source>Not read: the Templates folder is not answering.</source>
        <translation>Non letto: la cartella «Templates» non risponde.</translation>
    </message>
    <message>
        <source>Too large to copy: %1 (at most %2).</source>
        <translation>Troppo grande per essere copiato: %1 (al massimo %2).</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateListPopup</name>
    <message>
        <source>Type to find a template</source>
        <translation>Digita per trovare un modello</translation>
    </message>
    <message>
        <source>Find a template</source>
        <translation>Trova un modello</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Preview of the highlighted template</source>
        <translation>Anteprima del modello evidenziato</translation>
    </message>
</context>
<context>
    <name>pastewren::frmNewEntry</name>
    <message>
        <source>New Snippet from Clipboard</source>
        <translation>Nuovo frammento dagli appunti</translation>
    </message>
    <message>
        <source>New Template from Clipboard</source>
        <translation>Nuovo modello dagli appunti</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Livello principale</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Gruppo:</translation>
    </message>
</context>
<context>
    <name>pastewren::frmPastewren</name>
    <message>
        <source>The Pastewren Help file is missing from the program folder. Cannot continue.</source>
        <translation>Il file della guida di Pastewren manca nella cartella del programma. Impossibile continuare.</translation>
    </message>
    <message>
        <source>Help file missing</source>
        <translation>File della guida mancante</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>La cartella «Snippets» non risponde.</translation>
    </message>
    <message>
        <source>The program folder is not answering.</source>
        <translation>La cartella del programma non risponde.</translation>
    </message>
    <message>
        <source>Folder not answering</source>
        <translation>La cartella non risponde</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>Vuoi davvero uscire da Pastewren?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>About Pastewren</source>
        <translation>Informazioni su Pastewren</translation>
    </message>
    <message>
        <source>Pastewren could not be set to start at login.</source>
        <translation>Impossibile impostare l’avvio di Pastewren all’accesso.</translation>
    </message>
    <message>
        <source>Pastewren could not be stopped from starting at login.</source>
        <translation>Impossibile disattivare l’avvio di Pastewren all’accesso.</translation>
    </message>
    <message>
        <source>its folder is not answering</source>
        <translation>la sua cartella non risponde</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Impossibile scrivere %1: %2.</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Testo del modello</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Gli appunti non contengono testo.</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Niente da salvare</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Digita un nome.</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: &lt; &gt; : &quot; / \ | ? *</source>
        <translation>Un nome non può contenere nessuno di questi caratteri: &lt; &gt; : &quot; / \ | ? *</translation>
    </message>
    <message>
        <source>A name cannot contain tabs, line breaks or other control characters.</source>
        <translation>Un nome non può contenere tabulazioni, interruzioni di riga o altri caratteri di controllo.</translation>
    </message>
    <message>
        <source>“%1” is a name that Windows keeps for a device. Please choose another name.</source>
        <translation>«%1» è un nome che Windows riserva a un dispositivo. Scegli un altro nome.</translation>
    </message>
    <message>
        <source>A name cannot end with a dot or a space.</source>
        <translation>Un nome non può terminare con un punto o uno spazio.</translation>
    </message>
    <message>
        <source>A name cannot begin with a space.</source>
        <translation>Un nome non può iniziare con uno spazio.</translation>
    </message>
    <message>
        <source>The name is too long. Please choose a shorter name.</source>
        <translation>Il nome è troppo lungo. Scegli un nome più corto.</translation>
    </message>
    <message>
        <source>Name not accepted</source>
        <translation>Nome non accettato</translation>
    </message>
    <message>
        <source>A snippet named “%1” already exists. Replace it?</source>
        <translation>Esiste già un frammento di nome «%1». Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>A template named “%1” already exists. Replace it?</source>
        <translation>Esiste già un modello di nome «%1». Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>Esiste già</translation>
    </message>
    <message>
        <source>The snippet “%1” was not saved: the Snippets folder is not answering.</source>
        <translation>Il frammento «%1» non è stato salvato: la cartella «Snippets» non risponde.</translation>
    </message>
    <message>
        <source>The template “%1” was not saved: the Templates folder is not answering.</source>
        <translation>Il modello «%1» non è stato salvato: la cartella «Templates» non risponde.</translation>
    </message>
    <message>
        <source>The snippet “%1” could not be saved as %2: %3.</source>
        <translation>Impossibile salvare il frammento «%1» come %2: %3.</translation>
    </message>
    <message>
        <source>The template “%1” could not be saved as %2: %3.</source>
        <translation>Impossibile salvare il modello «%1» come %2: %3.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non salvato</translation>
    </message>
    <message>
        <source>The snippet “%1” cannot be opened: its file is gone.</source>
        <translation>Impossibile aprire il frammento «%1»: il suo file non c’è più.</translation>
    </message>
    <message>
        <source>The template “%1” cannot be opened: its file is gone.</source>
        <translation>Impossibile aprire il modello «%1»: il suo file non c’è più.</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Impossibile aprire</translation>
    </message>
    <message>
        <source>%1 could not be opened: no text editor could be started for it.</source>
        <translation>Impossibile aprire %1: non è stato possibile avviare un editor di testo.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer. Copy the text again, then try once more.</source>
        <translation>Il programma che detiene gli appunti non ha risposto. Copia di nuovo il testo, poi riprova.</translation>
    </message>
    <message>
        <source>Clipboard not answering</source>
        <translation>Gli appunti non rispondono</translation>
    </message>
    <message>
        <source>The text on the clipboard is too large to save: Pastewren saves at most %1.</source>
        <translation>Il testo negli appunti è troppo grande per essere salvato: Pastewren salva al massimo %1.</translation>
    </message>
    <message>
        <source>Text too large</source>
        <translation>Testo troppo grande</translation>
    </message>
</context>
</TS>
