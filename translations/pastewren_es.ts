<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>Pastewren by KZ ver %1</source>
        <translation>Pastewren de KZ, versión %1</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Windows error %1</source>
        <translation>Error de Windows %1</translation>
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
        <translation>hay una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>a named pipe is there, not a file</source>
        <translation>hay una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>a device is there, not a file</source>
        <translation>hay un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it belongs to another user (user ID %1), not to you</source>
        <translation>pertenece a otro usuario (ID de usuario %1), no a usted</translation>
    </message>
    <message>
        <source>the name of Pastewren&apos;s folder is not plain text, and a login entry cannot hold it: move Pastewren to a folder with a plain name</source>
        <translation>el nombre de la carpeta de Pastewren no es texto simple y una entrada de inicio de sesión no puede contenerlo: mueva Pastewren a una carpeta con un nombre simple</translation>
    </message>
</context>
<context>
    <name>pastewren::NamedCopy</name>
    <message>
        <source>No snippet is named &quot;%1&quot;.</source>
        <translation>No hay ningún fragmento llamado «%1».</translation>
    </message>
    <message>
        <source>No snippet is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>No hay ningún fragmento llamado «%1»; los más parecidos: %2.</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;.</source>
        <translation>No hay ninguna plantilla llamada «%1».</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>No hay ninguna plantilla llamada «%1»; las más parecidas: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 snippets (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>«%1» corresponde a %2 fragmentos (%3): indique el que desea con su grupo, como «%4».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 templates (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>«%1» corresponde a %2 plantillas (%3): indique la que desea con su grupo, como «%4».</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering: nothing was copied.</source>
        <translation>La carpeta «Snippets» no responde: no se copió nada.</translation>
    </message>
    <message>
        <source>The Templates folder is not answering: nothing was copied.</source>
        <translation>La carpeta «Templates» no responde: no se copió nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>«%1» es demasiado grande para copiarlo: ocupa %2 y Pastewren copia como máximo %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: the file is gone or cannot be opened.</source>
        <translation>No se pudo leer «%1»: el archivo ya no está o no se puede abrir.</translation>
    </message>
</context>
<context>
    <name>pastewren::PopupMenu</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>S&amp;nippets</source>
        <translation>&amp;Fragmentos</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>La carpeta «Snippets» no responde.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>&amp;Snippets Folder</source>
        <translation>Carpeta «Sni&amp;ppets»</translation>
    </message>
    <message>
        <source>&amp;Template Folder</source>
        <translation>Carpeta «&amp;Templates»</translation>
    </message>
    <message>
        <source>Pastewren &amp;Help</source>
        <translation>A&amp;yuda de Pastewren</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>&amp;Visitar el sitio web</translation>
    </message>
    <message>
        <source>&amp;Email Author</source>
        <translation>&amp;Escribir al autor</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Abrir al i&amp;niciar sesión</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source>No snippets yet: save .txt files in the Snippets folder.</source>
        <translation>Aún no hay fragmentos: guarde archivos .txt en la carpeta «Snippets».</translation>
    </message>
    <message>
        <source>New Te&amp;mplate from Clipboard…</source>
        <translation>Nueva p&amp;lantilla desde el portapapeles…</translation>
    </message>
    <message>
        <source>New Sni&amp;ppet from Clipboard…</source>
        <translation>Nuevo f&amp;ragmento desde el portapapeles…</translation>
    </message>
    <message>
        <source>Ed&amp;it Template</source>
        <translation>E&amp;ditar plantilla</translation>
    </message>
</context>
<context>
    <name>pastewren::SnippetList</name>
    <message>
        <source>The snippet &quot;%1&quot; could not be read: the Snippets folder is not answering.</source>
        <translation>No se pudo leer el fragmento «%1»: la carpeta «Snippets» no responde.</translation>
    </message>
    <message>
        <source>Snippet not read</source>
        <translation>Fragmento no leído</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>El fragmento «%1» es demasiado grande para copiarlo: ocupa %2 y Pastewren copia como máximo %3.</translation>
    </message>
    <message>
        <source>Snippet too large</source>
        <translation>Fragmento demasiado grande</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateList</name>
    <message>
        <source>The Templates folder is not answering.</source>
        <translation>La carpeta «Templates» no responde.</translation>
    </message>
    <message>
        <source>No template matches “%1”.</source>
        <translation>Ninguna plantilla coincide con «%1».</translation>
    </message>
    <message>
        <source>No templates yet: save .txt files in the Templates folder (right-click the strip, Template Folder).</source>
        <translation>Aún no hay plantillas: guarde archivos .txt en la carpeta «Templates» (clic derecho en la barra, Carpeta «Templates»).</translation>
    </message>
    <message>
        <source>Not read: the file is gone or cannot be opened.</source>
        <translation>No leída: el archivo ya no está o no se puede abrir.</translation>
    </message>
    <message>
        <source>Not read: the Templates folder is not answering.</source>
        <translation>No leída: la carpeta «Templates» no responde.</translation>
    </message>
    <message>
        <source>Too large to copy: %1 (at most %2).</source>
        <translation>Demasiado grande para copiar: %1 (máximo %2).</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateListPopup</name>
    <message>
        <source>Type to find a template</source>
        <translation>Escriba para buscar una plantilla</translation>
    </message>
    <message>
        <source>Find a template</source>
        <translation>Buscar una plantilla</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Preview of the highlighted template</source>
        <translation>Vista previa de la plantilla resaltada</translation>
    </message>
</context>
<context>
    <name>pastewren::frmNewEntry</name>
    <message>
        <source>New Snippet from Clipboard</source>
        <translation>Nuevo fragmento desde el portapapeles</translation>
    </message>
    <message>
        <source>New Template from Clipboard</source>
        <translation>Nueva plantilla desde el portapapeles</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Nivel superior</translation>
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
        <translation>Falta el archivo de ayuda de Pastewren en la carpeta del programa. No se puede continuar.</translation>
    </message>
    <message>
        <source>Help file missing</source>
        <translation>Falta el archivo de ayuda</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>La carpeta «Snippets» no responde.</translation>
    </message>
    <message>
        <source>The program folder is not answering.</source>
        <translation>La carpeta del programa no responde.</translation>
    </message>
    <message>
        <source>Folder not answering</source>
        <translation>La carpeta no responde</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>¿Seguro que desea salir de Pastewren?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>About Pastewren</source>
        <translation>Acerca de Pastewren</translation>
    </message>
    <message>
        <source>Pastewren could not be set to start at login.</source>
        <translation>No se pudo configurar Pastewren para que se abra al iniciar sesión.</translation>
    </message>
    <message>
        <source>Pastewren could not be stopped from starting at login.</source>
        <translation>No se pudo impedir que Pastewren se abra al iniciar sesión.</translation>
    </message>
    <message>
        <source>its folder is not answering</source>
        <translation>su carpeta no responde</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>No se pudo escribir %1: %2.</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Texto de la plantilla</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>El portapapeles no contiene texto.</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Nada que guardar</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Escriba un nombre.</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: &lt; &gt; : &quot; / \ | ? *</source>
        <translation>Un nombre no puede contener ninguno de estos caracteres: &lt; &gt; : &quot; / \ | ? *</translation>
    </message>
    <message>
        <source>A name cannot contain tabs, line breaks or other control characters.</source>
        <translation>Un nombre no puede contener tabulaciones, saltos de línea ni otros caracteres de control.</translation>
    </message>
    <message>
        <source>“%1” is a name that Windows keeps for a device. Please choose another name.</source>
        <translation>«%1» es un nombre que Windows reserva para un dispositivo. Elija otro nombre.</translation>
    </message>
    <message>
        <source>A name cannot end with a dot or a space.</source>
        <translation>Un nombre no puede terminar en punto ni en espacio.</translation>
    </message>
    <message>
        <source>A name cannot begin with a space.</source>
        <translation>Un nombre no puede empezar con un espacio.</translation>
    </message>
    <message>
        <source>The name is too long. Please choose a shorter name.</source>
        <translation>El nombre es demasiado largo. Elija un nombre más corto.</translation>
    </message>
    <message>
        <source>Name not accepted</source>
        <translation>Nombre no aceptado</translation>
    </message>
    <message>
        <source>A snippet named “%1” already exists. Replace it?</source>
        <translation>Ya existe un fragmento llamado «%1». ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>A template named “%1” already exists. Replace it?</source>
        <translation>Ya existe una plantilla llamada «%1». ¿Desea reemplazarla?</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>Ya existe</translation>
    </message>
    <message>
        <source>The snippet “%1” was not saved: the Snippets folder is not answering.</source>
        <translation>El fragmento «%1» no se guardó: la carpeta «Snippets» no responde.</translation>
    </message>
    <message>
        <source>The template “%1” was not saved: the Templates folder is not answering.</source>
        <translation>La plantilla «%1» no se guardó: la carpeta «Templates» no responde.</translation>
    </message>
    <message>
        <source>The snippet “%1” could not be saved as %2: %3.</source>
        <translation>No se pudo guardar el fragmento «%1» como %2: %3.</translation>
    </message>
    <message>
        <source>The template “%1” could not be saved as %2: %3.</source>
        <translation>No se pudo guardar la plantilla «%1» como %2: %3.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>The snippet “%1” cannot be opened: its file is gone.</source>
        <translation>No se puede abrir el fragmento «%1»: su archivo ya no está.</translation>
    </message>
    <message>
        <source>The template “%1” cannot be opened: its file is gone.</source>
        <translation>No se puede abrir la plantilla «%1»: su archivo ya no está.</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>No se puede abrir</translation>
    </message>
    <message>
        <source>%1 could not be opened: no text editor could be started for it.</source>
        <translation>No se pudo abrir %1: no se pudo iniciar ningún editor de texto.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer. Copy the text again, then try once more.</source>
        <translation>El programa que tiene el portapapeles no respondió. Copie el texto de nuevo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Clipboard not answering</source>
        <translation>El portapapeles no responde</translation>
    </message>
    <message>
        <source>The text on the clipboard is too large to save: Pastewren saves at most %1.</source>
        <translation>El texto del portapapeles es demasiado grande para guardarlo: Pastewren guarda como máximo %1.</translation>
    </message>
    <message>
        <source>Text too large</source>
        <translation>Texto demasiado grande</translation>
    </message>
</context>
</TS>
