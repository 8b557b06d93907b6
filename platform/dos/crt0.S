# Start-up of a .COM program: CS = DS = ES = SS = the program segment prefix, IP = 100h.
# Everything before the processor check is 8086 code, so that an older machine gets a message
# instead of a hang.

        .code16
        .section .startup, "ax"
        .globl _start
_start:
        # An 8086 or 80186 keeps FLAGS bits 12 to 15 set; an 80286 in real mode keeps them clear.
        pushf
        pop     %cx
        mov     %cx, %ax
        and     $0x0FFF, %ax
        push    %ax
        popf
        pushf
        pop     %ax
        and     $0xF000, %ax
        cmp     $0xF000, %ax
        je      .Lold_processor
        mov     %cx, %ax
        or      $0x7000, %ax
        push    %ax
        popf
        pushf
        pop     %ax
        push    %cx
        popf
        test    $0x7000, %ax
        jz      .Lold_processor

        # Enough memory for the image, the BSS and the stack? PSP:0002 is the first segment past
        # the memory given to the program.
        mov     0x0002, %ax
        mov     %cs, %bx
        sub     %bx, %ax
        cmp     $__image_paragraphs, %ax
        jb      .Lno_memory
        jmp     .Lstart_386

.Lold_processor:
        mov     $old_processor_message, %si
        mov     $old_processor_message_length, %di
        jmp     .Lrefuse
.Lno_memory:
        mov     $no_memory_message, %si
        mov     $no_memory_message_length, %di

        # A refusal (SI: the message, DI: its length) goes to the console device itself:
        # standard output may be redirected into a file that nobody reads. Below MS-DOS 2.0 there
        # are no handles and no redirection, and function 09h writes to the console. Should no
        # handle be left to open the console with, it goes to standard error, which is the
        # console unless the parent chose otherwise.
.Lrefuse:
        mov     $0x3000, %ax
        int     $0x21
        cmp     $2, %al
        jb      .Lwrite_to_standard_output
        mov     $0x3D01, %ax
        mov     $console_device, %dx
        int     $0x21
        mov     %ax, %bx
        jnc     .Lwrite_to_console
        mov     $2, %bx
.Lwrite_to_console:
        mov     $0x40, %ah
        mov     %di, %cx
        mov     %si, %dx
        int     $0x21
        jmp     .Lend_refused
.Lwrite_to_standard_output:
        mov     %si, %dx
        mov     $0x09, %ah
        int     $0x21
.Lend_refused:
        # Function 4Ch does nothing on MS-DOS 1, which then ends by INT 20h.
        mov     $0x4CFF, %ax
        int     $0x21
        int     $0x20

        # Kept apart, and named, so that a test can check that everything above is 8086 code.
        .section .startup.386, "ax"
        .globl  startUp386
startUp386:
.Lstart_386:
        # From here on the code runs on a 386 and may use its registers. Addresses are formed
        # from 32-bit registers, so their upper halves must be zero.
        cli
        movl    $__stack_top, %esp
        sti
        xorl    %ebp, %ebp
        cld
        movw    $__bss_start, %di
        movw    $__bss_end, %cx
        subw    %di, %cx
        xorb    %al, %al
        rep stosb
        calll   dosProgramStart
        # dosProgramStart never returns; should it ever, end with the failure status.
        movw    $0x4CFF, %ax
        int     $0x21

        .section .rodata.startup, "a"
old_processor_message:
        .ascii  "This program needs an 80386 processor or later.\r\n"
        .set    old_processor_message_length, . - old_processor_message
        .ascii  "$"
no_memory_message:
        .ascii  "Not enough memory.\r\n"
        .set    no_memory_message_length, . - no_memory_message
        .ascii  "$"
console_device:
        .asciz  "CON"

        .section .note.GNU-stack, "", @progbits
